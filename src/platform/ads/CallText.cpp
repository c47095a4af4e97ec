#include "platform/ads/CallText.h"

#include <vector>

#include "platform/text/QuotedText.h"

namespace hf::ads::text {
namespace {

std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += Quoted(items[i]);
    }
    out += ']';
    return out;
}

std::string Id(AdId ad) {
    std::string out = "#";
    out += std::to_string(ad);
    return out;
}

std::string SizeText(BannerSize size) {
    std::string width = size.width == BannerSize::kFullWidth ? "full" : std::to_string(size.width);
    if (!size.adaptive) return width;
    return "adaptive:" + width +
           (size.orientation == Orientation::Portrait ? ":portrait" : ":landscape");
}

}  // namespace

std::string SetIosPause(bool on) {
    return std::string("SetIosPauseDuringFullScreen ") + (on ? "1" : "0");
}

std::string SetGlobal(const GlobalSettings& settings) {
    return "SetGlobalSettings childDirected=" +
           std::to_string(static_cast<int>(settings.childDirected)) +
           " testDevices=" + List(settings.testDevices);
}

std::string CreateBanner(AdId ad, const std::string& unit, BannerSize size,
                         BannerPosition position) {
    return "CreateBanner " + Id(ad) + " unit=" + Quoted(unit) + " size=" + SizeText(size) +
           " position=" + (position == BannerPosition::Bottom ? "bottom" : "top");
}

std::string CreateFullScreen(AdId ad, Format format, const std::string& unit) {
    const char* call = format == Format::Rewarded ? "CreateRewarded " : "CreateInterstitial ";
    return call + Id(ad) + " unit=" + Quoted(unit);
}

std::string Load(AdId ad, const LoadRequest& request) {
    return "Load " + Id(ad) + " testDevices=" + List(request.testDevices) +
           " keywords=" + List(request.keywords) +
           " childDirected=" + (request.childDirected ? "1" : "0");
}

std::string OnAd(const char* call, AdId ad) {
    std::string out = call;
    out += ' ';
    out += Id(ad);
    return out;
}

}  // namespace hf::ads::text
