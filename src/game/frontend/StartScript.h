// The boot controller: settles the display language, switches sound on or off
// as the player left it, starts the advertising SDK, opens "Menu" after the
// boot delay and, for the rest of the process, turns the scenes' advertising
// requests into SDK calls. Its object survives
// every scene switch, so there is one instance for the life of the process.
// One class, split by concern: boot in game/frontend/StartScript.cpp, the
// advertising operations and step machine in game/frontend/StartScriptAds.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/frontend/NavigationState.h"
#include "platform/ads/Ads.h"
#include "platform/core/Behaviour.h"

namespace game {

class StartScript : public hf::Behaviour {
public:
    // An event: parameterless listeners, called in order.
    using AdEvent = std::vector<std::function<void()>>;

    // The navigation state's language and advertising requests (NavigationState.h).
    inline static std::string& Langauge = navigationState.Langauge;
    inline static bool& InterstitialShowFlag = navigationState.InterstitialShowFlag;
    inline static bool& InterstitialReloadFlag = navigationState.InterstitialReloadFlag;
    inline static bool& BannerViewReloadFlag = navigationState.BannerViewReloadFlag;
    inline static bool& BannerViewCloseFlag = navigationState.BannerViewCloseFlag;

    // Advertising settings, taken from the SDK's settings before the first frame.
    inline static std::string AD_BANNER_ID;
    inline static std::string AD_INTER_ID;
    inline static std::string AD_REWARD_ID;
    inline static std::string TEST_ID;

    static constexpr float kBootDelay = 0.75f;
    static constexpr float kAdWait = 0.1f;

    // Steps of the advertising step machine; a request is taken up only when idle.
    static constexpr int kStepIdle = 0;
    static constexpr int kStepShowInterstitial = 2000;
    static constexpr int kStepReloadInterstitial = 2100;
    static constexpr int kStepLoadInterstitial = 2101;
    static constexpr int kStepReloadBanner = 3100;
    static constexpr int kStepLoadBanner = 3101;
    static constexpr int kStepCloseBanner = 3200;

    float StartTime = kBootDelay;
    float StepTime = 0;
    int StepCount = kStepIdle;

    // Destroying an ad does not clear its handle.
    std::unique_ptr<hf::ads::Banner> bannerView;
    std::unique_ptr<hf::ads::Interstitial> interstitialAd;
    std::unique_ptr<hf::ads::Rewarded> rewardedAd;

    AdEvent OnAdLoadedEvent;
    AdEvent OnAdFailedToLoadEvent;
    AdEvent OnAdOpeningEvent;
    AdEvent OnAdFailedToShowEvent;
    AdEvent OnUserEarnedRewardEvent;
    AdEvent OnAdClosedEvent;
    AdEvent OnAdLeavingApplicationEvent;

    void Created() override;
    void Start() override;
    void Update() override;
    // The boot countdown and the ad steps (StartScriptAds.cpp).
    double SecondsUntilChange() const override;
    void RegisterHandlers(hf::HandlerTable& table) override;

    // A scene opened before the boot delay has run out takes the place of the
    // boot's switch to "Menu", which then never comes.
    void GiveUpBootSwitch();

    // "Chinese" for either Chinese, otherwise the system language's own name.
    static std::string DisplayLanguage(const std::string& systemLanguage);

    // Advertising operations (main thread).
    void RequestBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void DestroyBannerAd();
    void DestroyInterstitialAd();
    hf::ads::LoadRequest CreateAdRequest() const;
    // The SDK's initialisation completion; may run on another thread.
    void HandleInitCompleteAction(const hf::ads::InitStatus& status);

private:
    void StepBootCountdown();
    void TakeAdSettings();
    void SetUpAds();
    void StepAds();
    void TakeUpAdRequest();
    void RunAdStep();
    void Forward(hf::ads::Ad& ad, hf::ads::Event event, AdEvent StartScript::*target);
};

}  // namespace game
