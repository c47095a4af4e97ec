// The ad network behind the SDK surface. The SDK numbers the ads and routes
// their events; a network serves them. Networks are chosen in one place
// (Networks.cpp); tests hand the SDK a RecordingNetwork instead.
//
// Every method but Initialise's completion runs on the main thread.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace hf {
class Engine;
class Input;
class DrawList;
}  // namespace hf

namespace hf::ads {

struct Settings;

// Where a network delivers the events of its ads (main thread).
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void Raise(AdId ad, Event event, const std::string& detail) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    // Called once when the SDK attaches, before any other call.
    virtual void Bind(Engine& engine, EventSink& sink) = 0;

    // `done` may run on another thread.
    virtual void Initialise(InitHandler done) = 0;
    virtual void SetIosPauseDuringFullScreen(bool on) = 0;
    virtual void SetGlobalSettings(const GlobalSettings& settings) = 0;
    virtual void CreateBanner(AdId ad, const std::string& unit, BannerSize size,
                              BannerPosition position) = 0;
    virtual void CreateFullScreen(AdId ad, Format format, const std::string& unit) = 0;
    virtual void Load(AdId ad, const LoadRequest& request) = 0;
    virtual bool IsLoaded(AdId ad) = 0;
    virtual void Show(AdId ad) = 0;
    // Accepts an ad already destroyed.
    virtual void Destroy(AdId ad) = 0;

    // Each call above as "CALL ARGS", just before it is made.
    virtual void Observe(const std::string&) {}

    // The ad layer on screen: stepped every frame, paused or not.
    virtual void Step(float, const Input&) {}
    virtual void Draw(DrawList&) {}
    virtual bool PausesGame() const { return false; }
    // As Overlay::SecondsUntilChange: 0 unless the network knows better.
    virtual double SecondsUntilChange() const { return 0; }
};

// The network a run uses when none is handed in.
std::unique_ptr<Network> CreateNetwork(const Settings& settings);

}  // namespace hf::ads
