// The advertising settings of a run, from <data>/ads.conf (KEY=VALUE lines,
// "#" comments) and the environment; a key set in the environment wins over
// the file, so a single run can be steered without touching the data folder.
//
//   AD_BANNER_ID      unit of every banner         (default: a placeholder unit)
//   AD_INTER_ID       unit of every interstitial   (default: a placeholder unit)
//   AD_REWARD_ID      unit of the rewarded ad      (default: empty)
//   TEST_ID           second test device of every request (default: empty)
//   ADS_PLACEHOLDERS  0: the offline network draws nothing and never pauses (default 1)
//   ADS_FAIL_LOADS    1: every load of the offline network fails (default 0)
#pragma once

#include <filesystem>
#include <string>

namespace hf {
class FileSystem;
}

namespace hf::ads {

struct Settings {
    // Placeholder units of the network's 38-character form; no real account.
    static constexpr const char* kPlaceholderBannerUnit = "hexfill-unit-00000000000000/0000000001";
    static constexpr const char* kPlaceholderInterstitialUnit =
        "hexfill-unit-00000000000000/0000000002";
    static constexpr const char* kFileName = "ads.conf";

    std::string AD_BANNER_ID = kPlaceholderBannerUnit;
    std::string AD_INTER_ID = kPlaceholderInterstitialUnit;
    std::string AD_REWARD_ID;
    std::string TEST_ID;
    bool placeholders = true;
    bool failLoads = false;
};

// Bad lines and values are reported (HF_WARN "ads", values quoted and
// escaped) and skipped: the first five of a file, then one line counting the
// rest. A missing file is no fault.
Settings LoadSettings(FileSystem& files, const std::filesystem::path& dataDir);

}  // namespace hf::ads
