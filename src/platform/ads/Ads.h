// Ad handles: the game's grip on one banner, interstitial or rewarded ad of
// the SDK (Sdk.h). Creating a handle creates the ad on the network; dropping
// the handle forgets the ad without a destroy call. Destroy() keeps the
// handle: the ad then reports not loaded, and a second Destroy() is harmless.
// Event handlers run on the main thread, in the frame the network raises them.
#pragma once

#include <array>
#include <string>

#include "platform/ads/AdTypes.h"

namespace hf::ads {

class Ad {
public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad();

    AdId Id() const { return id_; }

    // Replaces the handler of `event`; an empty one silences it.
    void On(Event event, EventHandler handler);
    void Load(const LoadRequest& request);
    bool IsLoaded() const;
    void Destroy();

protected:
    explicit Ad(Format format);
    void ShowFullScreen();

private:
    friend class Sdk;
    void Deliver(Event event, const std::string& detail) const;

    Format format_;
    AdId id_ = 0;
    int generation_ = -1;  // the SDK attach this ad belongs to
    std::array<EventHandler, kEventCount> handlers_;
};

// A banner shows itself once loaded and stays until destroyed.
class Banner final : public Ad {
public:
    Banner(const std::string& unit, BannerSize size, BannerPosition position);
};

class Interstitial final : public Ad {
public:
    explicit Interstitial(const std::string& unit);
    void Show() { ShowFullScreen(); }
};

class Rewarded final : public Ad {
public:
    explicit Rewarded(const std::string& unit);
    void Show() { ShowFullScreen(); }
};

}  // namespace hf::ads
