// The default network: serves placeholder ads with no connection. Its delays
// are counted in frame time, so a scripted run gives the same calls and
// events every time:
//   initialisation  completes 0.5 s after Initialise, from the main-thread queue a frame later
//   load            succeeds (or, with ADS_FAIL_LOADS=1, fails) 0.3 s after Load
//   banner          once loaded, a strip marked "Advertisement" at its edge of the screen
//   full screen     a card over the whole screen, at its own shape, centred,
//                   that pauses the game; a tap (down and up while it shows),
//                   back (Escape) or 5 s close it; a rewarded
//                   ad earns its reward only when it runs the full 5 s. The frame
//                   that closes it is still a paused one, so the tap never reaches the game
// With ADS_PLACEHOLDERS=0 nothing is drawn and a full-screen ad closes as it opens.
#pragma once

#include <map>
#include <vector>

#include "platform/ads/Network.h"
#include "platform/ads/Settings.h"

namespace hf {
class Sprite;
}

namespace hf::ads {

class OfflineNetwork final : public Network {
public:
    static constexpr float kInitDelay = 0.5f;
    static constexpr float kLoadDelay = 0.3f;
    static constexpr float kFullScreenTime = 5.0f;
    static constexpr const char* kBannerSprite = "Ads/banner";
    static constexpr const char* kFullScreenSprite = "Ads/interstitial";

    explicit OfflineNetwork(const Settings& settings);

    void Bind(Engine& engine, EventSink& sink) override;
    void Initialise(InitHandler done) override;
    void SetIosPauseDuringFullScreen(bool) override {}
    void SetGlobalSettings(const GlobalSettings&) override {}
    void CreateBanner(AdId ad, const std::string& unit, BannerSize size,
                      BannerPosition position) override;
    void CreateFullScreen(AdId ad, Format format, const std::string& unit) override;
    void Load(AdId ad, const LoadRequest& request) override;
    bool IsLoaded(AdId ad) override;
    void Show(AdId ad) override;
    void Destroy(AdId ad) override;

    void Step(float dt, const Input& input) override;
    void Draw(DrawList& list) override;
    bool PausesGame() const override { return showing_ != 0; }
    // A full-screen ad showing may change any frame; else the next load or
    // initialisation to finish.
    double SecondsUntilChange() const override;

private:
    struct AdState {
        Format format = Format::Banner;
        BannerSize size;
        BannerPosition position = BannerPosition::Bottom;
        bool loaded = false;
        float loadTime = -1;  // counting down while a load runs
    };

    void StepInitialisation(float dt);
    void StepLoads(float dt);
    void FinishLoad(AdId ad);
    void StepFullScreen(float dt, const Input& input);
    void Open(AdId ad, AdState& state);
    void Close(bool ranFullTime);
    void DrawBanner(DrawList& list, const AdState& state);
    void DrawFullScreen(DrawList& list);
    const Sprite* LoadSprite(const char* path, const Sprite*& cache);

    Engine* engine_ = nullptr;
    EventSink* sink_ = nullptr;
    bool placeholders_;
    bool failLoads_;
    std::map<AdId, AdState> ads_;  // destroyed ads are erased
    std::vector<InitHandler> pendingInit_;
    float initTime_ = -1;
    std::vector<AdId> dueScratch_;
    AdId showing_ = 0;
    Format showingFormat_ = Format::Interstitial;
    float showTime_ = 0;
    bool tapBegan_ = false;
    const Sprite* bannerSprite_ = nullptr;
    const Sprite* cardSprite_ = nullptr;
};

}  // namespace hf::ads
