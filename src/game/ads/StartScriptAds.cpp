// The boot controller's advertising: SDK set-up, the ad operations, and the
// step machine that takes up the scenes' request flags one at a time.
#include <utility>

#include "game/frontend/StartScript.h"
#include "platform/Engine.h"
#include "platform/ads/Sdk.h"

namespace game {
namespace {

using hf::ads::Event;
using Forwarding = std::pair<Event, StartScript::AdEvent StartScript::*>;

constexpr Forwarding kBannerAndInterstitialEvents[] = {
    {Event::Loaded, &StartScript::OnAdLoadedEvent},
    {Event::LoadFailed, &StartScript::OnAdFailedToLoadEvent},
    {Event::Opened, &StartScript::OnAdOpeningEvent},
    {Event::Closed, &StartScript::OnAdClosedEvent},
    {Event::LeftApplication, &StartScript::OnAdLeavingApplicationEvent},
};

constexpr Forwarding kRewardedEvents[] = {
    {Event::Loaded, &StartScript::OnAdLoadedEvent},
    {Event::LoadFailed, &StartScript::OnAdFailedToLoadEvent},
    {Event::Opened, &StartScript::OnAdOpeningEvent},
    {Event::ShowFailed, &StartScript::OnAdFailedToShowEvent},
    {Event::Closed, &StartScript::OnAdClosedEvent},
    {Event::RewardEarned, &StartScript::OnUserEarnedRewardEvent},
};

bool TakeFlag(bool& flag) {
    if (!flag) return false;
    flag = false;
    return true;
}

}  // namespace

void StartScript::TakeAdSettings() {
    const hf::ads::Settings& settings = hf::ads::Sdk::Instance().GetSettings();
    AD_BANNER_ID = settings.AD_BANNER_ID;
    AD_INTER_ID = settings.AD_INTER_ID;
    AD_REWARD_ID = settings.AD_REWARD_ID;
    TEST_ID = settings.TEST_ID;
}

void StartScript::SetUpAds() {
    auto& sdk = hf::ads::Sdk::Instance();
    sdk.SetIosPauseDuringFullScreen(true);
    sdk.SetGlobalSettings({hf::ads::ChildDirected::Unspecified, {"SIMULATOR", "TEST_ID"}});
    sdk.Initialise([this](const hf::ads::InitStatus& status) { HandleInitCompleteAction(status); });
}

void StartScript::HandleInitCompleteAction(const hf::ads::InitStatus&) {
    hf::ads::Sdk::Instance().RunOnMainThread([this] { RequestBannerAd(); });
}

hf::ads::LoadRequest StartScript::CreateAdRequest() const {
    return {{"SIMULATOR", TEST_ID}, {""}, false};
}

// Listeners run on whatever thread the SDK raises the event on.
void StartScript::Forward(hf::ads::Ad& ad, Event event, AdEvent StartScript::*target) {
    ad.On(event, [this, target](const std::string&) {
        for (const auto& listener : this->*target) listener();
    });
}

void StartScript::RequestBannerAd() {
    if (bannerView) bannerView->Destroy();
    auto& sdk = hf::ads::Sdk::Instance();
    auto size =
        hf::ads::BannerSize::Adaptive(hf::ads::BannerSize::kFullWidth, sdk.ScreenOrientation());
    bannerView =
        std::make_unique<hf::ads::Banner>(AD_BANNER_ID, size, hf::ads::BannerPosition::Bottom);
    for (auto [event, target] : kBannerAndInterstitialEvents) Forward(*bannerView, event, target);
    bannerView->Load(CreateAdRequest());
}

void StartScript::RequestAndLoadInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_unique<hf::ads::Interstitial>(AD_INTER_ID);
    for (auto [event, target] : kBannerAndInterstitialEvents)
        Forward(*interstitialAd, event, target);
    interstitialAd->Load(CreateAdRequest());
}

// No retry: a show that finds nothing loaded is dropped.
void StartScript::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

// A previous rewarded ad is dropped without a destroy call.
void StartScript::RequestAndLoadRewardedAd() {
    rewardedAd = std::make_unique<hf::ads::Rewarded>(AD_REWARD_ID);
    for (auto [event, target] : kRewardedEvents) Forward(*rewardedAd, event, target);
    rewardedAd->Load(CreateAdRequest());
}

void StartScript::ShowRewardedAd() {
    if (rewardedAd) rewardedAd->Show();
}

void StartScript::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void StartScript::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

void StartScript::StepAds() {
    if (StepCount == 0) TakeUpAdRequest();
    if (StepTime >= 0) StepTime -= GetEngine().DeltaTime();
    RunAdStep();
}

// One flag a frame, in this order; the others stay raised for later frames.
void StartScript::TakeUpAdRequest() {
    if (TakeFlag(InterstitialShowFlag))
        StepCount = 2000;
    else if (TakeFlag(InterstitialReloadFlag))
        StepCount = 2100;
    else if (TakeFlag(BannerViewReloadFlag))
        StepCount = 3100;
    else if (TakeFlag(BannerViewCloseFlag))
        StepCount = 3200;
}

void StartScript::RunAdStep() {
    switch (StepCount) {
        case 2000:
            ShowInterstitialAd();
            StepCount = 0;
            break;
        case 2100:
            StepTime = kAdWait;
            DestroyInterstitialAd();
            GetEngine().GetLog().Write("Reload  Interstitial ");
            StepCount = 2101;
            break;
        case 2101:
            if (StepTime > 0) break;
            RequestAndLoadInterstitialAd();
            StepCount = 0;
            break;
        case 3100:
            StepTime = kAdWait;
            StepCount = 3101;
            break;
        case 3101:
            if (StepTime > 0) break;
            RequestBannerAd();
            StepCount = 0;
            break;
        case 3200:
            DestroyBannerAd();
            StepCount = 0;
            break;
        default:
            break;
    }
}

}  // namespace game
