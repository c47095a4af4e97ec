// How a call to the network reads in the call log: "CALL ARGS", texts quoted and escaped
// as QuotedText.h writes them.
#pragma once

#include <string>

#include "platform/ads/AdTypes.h"

namespace hf::ads::text {

std::string SetIosPause(bool on);
std::string SetGlobal(const GlobalSettings& settings);
std::string CreateBanner(AdId ad, const std::string& unit, BannerSize size,
                         BannerPosition position);
std::string CreateFullScreen(AdId ad, Format format, const std::string& unit);
std::string Load(AdId ad, const LoadRequest& request);
// IsLoaded, Show, Destroy: "CALL #id".
std::string OnAd(const char* call, AdId ad);

}  // namespace hf::ads::text
