#include "platform/ads/Ads.h"
#include "platform/ads/Sdk.h"

namespace hf::ads {

Ad::Ad(Format format) : format_(format) { Sdk::Instance().Register(*this); }

Ad::~Ad() { Sdk::Instance().Unregister(*this); }

void Ad::On(Event event, EventHandler handler) {
    handlers_[static_cast<size_t>(event)] = std::move(handler);
}

void Ad::Load(const LoadRequest& request) { Sdk::Instance().Load(*this, request); }
bool Ad::IsLoaded() const { return Sdk::Instance().IsLoaded(*this); }
void Ad::Destroy() { Sdk::Instance().Destroy(*this); }
void Ad::ShowFullScreen() { Sdk::Instance().Show(*this); }

// A copy runs, so a handler may drop the very handle that raised it.
void Ad::Deliver(Event event, const std::string& detail) const {
    EventHandler handler = handlers_[static_cast<size_t>(event)];
    if (handler) handler(detail);
}

Banner::Banner(const std::string& unit, BannerSize size, BannerPosition position)
    : Ad(Format::Banner) {
    Sdk::Instance().CreateBanner(*this, unit, size, position);
}

Interstitial::Interstitial(const std::string& unit) : Ad(Format::Interstitial) {
    Sdk::Instance().CreateFullScreen(*this, unit);
}

Rewarded::Rewarded(const std::string& unit) : Ad(Format::Rewarded) {
    Sdk::Instance().CreateFullScreen(*this, unit);
}

}  // namespace hf::ads
