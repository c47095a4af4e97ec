// Plain values that cross the advertising SDK surface: requests, the global
// request settings, banner sizes and the events an ad raises.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hf::ads {

using AdId = int;  // numbered from 1 in creation order, per attach

enum class Format { Banner, Interstitial, Rewarded };

// Child-directed treatment of every request, as the global settings give it.
enum class ChildDirected { Unspecified = -1, No = 0, Yes = 1 };

struct GlobalSettings {
    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::string> testDevices;
};

// What one load asks the network for.
struct LoadRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    bool childDirected = false;
};

enum class Orientation { Portrait, Landscape };

// A banner's size: a fixed width in pixels, or kFullWidth for the screen's
// width; adaptive banners choose their height from the width and orientation.
struct BannerSize {
    static constexpr int kFullWidth = -1;
    int width = kFullWidth;
    bool adaptive = false;
    Orientation orientation = Orientation::Portrait;

    static BannerSize Adaptive(int width, Orientation orientation) {
        return {width, true, orientation};
    }
};

enum class BannerPosition { Top, Bottom };

struct InitStatus {
    bool ready = true;
};

// Events in the order a typical full-screen ad raises them. Banners raise
// Loaded, LoadFailed, Opened, Closed and LeftApplication; rewarded ads also
// ShowFailed and RewardEarned.
enum class Event { Loaded, LoadFailed, Opened, ShowFailed, RewardEarned, Closed, LeftApplication };
constexpr int kEventCount = 7;

// `detail` is the reason of a failure, empty otherwise.
using EventHandler = std::function<void(const std::string& detail)>;
using InitHandler = std::function<void(const InitStatus&)>;

}  // namespace hf::ads
