// The advertising SDK surface: one process-wide instance, attached to the
// engine that runs the game. It numbers the ads, routes their events, tells
// every call it hands the network to a listener as "CALL ARGS", and puts the
// network's ad layer on screen as an engine overlay.
//
// All methods run on the main thread except RunOnMainThread, the SDK's
// main-thread executor, which any thread may call.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/ads/Ads.h"
#include "platform/ads/Network.h"
#include "platform/ads/Settings.h"
#include "platform/core/Engine.h"

namespace hf::ads {

class Sdk final : public Overlay, private EventSink {
public:
    using CallListener = std::function<void(const std::string& call)>;

    static Sdk& Instance();

    // Binds the SDK to `engine` with `network`, or with the network that the
    // settings of the engine's data folder choose. Forgets every earlier ad.
    void Attach(Engine& engine, std::unique_ptr<Network> network = nullptr);
    // Unbinds and clears the call listener; handles made before answer nothing
    // from then on. Must come before the engine goes.
    void Detach();
    bool Attached() const { return network_ != nullptr; }
    const Settings& GetSettings() const { return settings_; }
    void SetCallListener(CallListener listener) { listener_ = std::move(listener); }

    // `done` may run on another thread; hand game work to RunOnMainThread.
    void Initialise(InitHandler done);
    // Runs `task` on the main thread at the start of a later frame; dropped when detached.
    void RunOnMainThread(std::function<void()> task);
    void SetIosPauseDuringFullScreen(bool on);
    void SetGlobalSettings(const GlobalSettings& settings);
    Orientation ScreenOrientation() const;

    void Step(float dt, const Input& input) override;
    void Draw(DrawList& list) override;
    bool PausesGame() const override;
    double SecondsUntilChange() const override;

private:
    friend class Ad;
    friend class Banner;
    friend class Interstitial;
    friend class Rewarded;

    void Register(Ad& ad);
    void Unregister(const Ad& ad);
    // False, with a warning, when the SDK is not attached.
    bool Ready(const std::string& call);
    bool Serves(const Ad& ad) const;
    void CreateBanner(const Ad& ad, const std::string& unit, BannerSize size,
                      BannerPosition position);
    void CreateFullScreen(const Ad& ad, const std::string& unit);
    void Load(const Ad& ad, const LoadRequest& request);
    bool IsLoaded(const Ad& ad);
    void Show(const Ad& ad);
    void Destroy(const Ad& ad);
    void Raise(AdId ad, Event event, const std::string& detail) override;
    void Observe(const std::string& call);

    std::mutex engineMutex_;  // guards engine_ for RunOnMainThread
    Engine* engine_ = nullptr;
    std::unique_ptr<Network> network_;
    Settings settings_;
    std::unordered_map<AdId, Ad*> ads_;
    AdId nextId_ = 1;
    int generation_ = 0;
    CallListener listener_;
};

}  // namespace hf::ads
