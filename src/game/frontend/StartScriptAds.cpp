// The boot controller's advertising: SDK set-up, the ad operations, and the
// step machine that takes up the scenes' request flags one at a time.
#include <algorithm>
#include <utility>

#include "game/frontend/StartScript.h"
#include "platform/ads/Sdk.h"
#include "platform/core/Engine.h"

namespace game {
namespace {

using hf::ads::Event;
using Forwarding = std::pair<Event, StartScript::AdEvent StartScript::*>;

// Pairs each SDK event with the listener list it feeds. The banner and the interstitial share
// these lists, so a listener is not told which ad raised the event.
constexpr Forwarding kBannerAndInterstitialEvents[] = {
    {Event::Loaded, &StartScript::OnAdLoadedEvent},
    {Event::LoadFailed, &StartScript::OnAdFailedToLoadEvent},
    {Event::Opened, &StartScript::OnAdOpeningEvent},
    {Event::Closed, &StartScript::OnAdClosedEvent},
    {Event::LeftApplication, &StartScript::OnAdLeavingApplicationEvent},
};

// Feeds the same loaded, failed, opened and closed lists as the table above, adds ShowFailed and
// RewardEarned, and has no LeftApplication entry.
constexpr Forwarding kRewardedEvents[] = {
    {Event::Loaded, &StartScript::OnAdLoadedEvent},
    {Event::LoadFailed, &StartScript::OnAdFailedToLoadEvent},
    {Event::Opened, &StartScript::OnAdOpeningEvent},
    {Event::ShowFailed, &StartScript::OnAdFailedToShowEvent},
    {Event::Closed, &StartScript::OnAdClosedEvent},
    {Event::RewardEarned, &StartScript::OnUserEarnedRewardEvent},
};

// Reads and clears in one go, so a request starts one step. Raising a flag twice before it is
// taken still gives one step; raising it while a step runs keeps it for the next idle frame.
bool TakeFlag(bool& flag) {
    if (!flag) return false;
    flag = false;
    return true;
}

}  // namespace

// The ad operations read these copies, not the SDK's settings, so this must run before the first
// request is built.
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
    // "TEST_ID" is the literal text, a placeholder that names no real device: the
    // configured TEST_ID goes with each request instead (CreateAdRequest).
    sdk.SetGlobalSettings({hf::ads::ChildDirected::Unspecified, {"SIMULATOR", "TEST_ID"}});
    // Comes after the two settings calls, so that both are in place when initialisation begins;
    // its completion leads to the first banner.
    sdk.Initialise([this](const hf::ads::InitStatus& status) { HandleInitCompleteAction(status); });
}

void StartScript::HandleInitCompleteAction(const hf::ads::InitStatus&) {
    // The completion may arrive on another thread, while bannerView belongs to the main thread, so
    // the request is only queued here. No interstitial is loaded at this point; that waits for
    // InterstitialReloadFlag.
    hf::ads::Sdk::Instance().RunOnMainThread([this] { RequestBannerAd(); });
}

hf::ads::LoadRequest StartScript::CreateAdRequest() const {
    return {{"SIMULATOR", TEST_ID}, {""}, false};
}

// Listeners run at once where the SDK delivers the event: on the main thread,
// in the frame the network raises it (Ads.h).
void StartScript::Forward(hf::ads::Ad& ad, Event event, AdEvent StartScript::*target) {
    // The lambda keeps the list's member pointer and not a copy of the list, so listeners added
    // after this call are reached too. A listener must not add to or remove from the list it is
    // called from, as that would invalidate the running loop.
    ad.On(event, [this, target](const std::string&) {
        for (const auto& listener : this->*target) listener();
    });
}

void StartScript::RequestBannerAd() {
    // The old banner is destroyed through its handle first, because the assignment below gives
    // that handle up.
    if (bannerView) bannerView->Destroy();
    auto& sdk = hf::ads::Sdk::Instance();
    auto size =
        hf::ads::BannerSize::Adaptive(hf::ads::BannerSize::kFullWidth, sdk.ScreenOrientation());
    bannerView =
        std::make_unique<hf::ads::Banner>(AD_BANNER_ID, size, hf::ads::BannerPosition::Bottom);
    // Handlers are attached before Load, so that no event of the load can come before its
    // listener.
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
    // The handle stays set after a destroy, so the null check only tells that an interstitial was
    // once created; IsLoaded decides whether to show.
    if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

// A previous rewarded ad is dropped without a destroy call.
void StartScript::RequestAndLoadRewardedAd() {
    rewardedAd = std::make_unique<hf::ads::Rewarded>(AD_REWARD_ID);
    for (auto [event, target] : kRewardedEvents) Forward(*rewardedAd, event, target);
    rewardedAd->Load(CreateAdRequest());
}

void StartScript::ShowRewardedAd() {
    // Unlike the interstitial, this does not ask IsLoaded first.
    if (rewardedAd) rewardedAd->Show();
}

void StartScript::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void StartScript::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

double StartScript::SecondsUntilChange() const {
    double boot = StartTime > 0 ? StartTime : kNoChange;
    // A raised flag asks for a frame at once, even while another step is still waiting.
    if (InterstitialShowFlag || InterstitialReloadFlag || BannerViewReloadFlag ||
        BannerViewCloseFlag)
        return 0;
    // During a wait the nearer deadline wins: with StepTime 0.1 and 0.75 left of the boot the
    // answer is 0.1. A step whose wait has run out needs the very next frame.
    if (StepCount != kStepIdle) return StepTime > 0 ? std::min<double>(StepTime, boot) : 0;
    return boot;
}

void StartScript::StepAds() {
    if (StepCount == kStepIdle) TakeUpAdRequest();
    // Time is taken off before the step runs, so a wait set in this frame loses nothing to this
    // frame's delta. With 0.03 s frames a 0.1 s wait ends in the fourth frame after it was set.
    // Once below 0 the timer rests.
    if (StepTime >= 0) StepTime -= GetEngine().DeltaTime();
    RunAdStep();
}

// One flag a frame, in this order; the others stay raised for later frames.
void StartScript::TakeUpAdRequest() {
    // The else chain stops at the first raised flag and so leaves the later ones untouched. With
    // show and close both raised, the show runs in this frame and returns to idle, and the close
    // runs in the next.
    if (TakeFlag(InterstitialShowFlag))
        StepCount = kStepShowInterstitial;
    else if (TakeFlag(InterstitialReloadFlag))
        StepCount = kStepReloadInterstitial;
    else if (TakeFlag(BannerViewReloadFlag))
        StepCount = kStepReloadBanner;
    else if (TakeFlag(BannerViewCloseFlag))
        StepCount = kStepCloseBanner;
}

void StartScript::RunAdStep() {
    switch (StepCount) {
        case kStepShowInterstitial:
            ShowInterstitialAd();
            StepCount = kStepIdle;
            break;
        case kStepReloadInterstitial:
            StepTime = kAdWait;
            // The old interstitial goes before the wait, so a show cannot use it once the reload
            // has begun.
            DestroyInterstitialAd();
            GetEngine().GetLog().Write("Reload  Interstitial ");
            StepCount = kStepLoadInterstitial;
            break;
        case kStepLoadInterstitial:
            if (StepTime > 0) break;
            RequestAndLoadInterstitialAd();
            StepCount = kStepIdle;
            break;
        case kStepReloadBanner:
            // Nothing is destroyed yet: the old banner stays until RequestBannerAd replaces it
            // after the wait.
            StepTime = kAdWait;
            StepCount = kStepLoadBanner;
            break;
        case kStepLoadBanner:
            // StepCount is left as it is, so this case is entered again each frame until the wait
            // is over.
            if (StepTime > 0) break;
            RequestBannerAd();
            StepCount = kStepIdle;
            break;
        case kStepCloseBanner:
            DestroyBannerAd();
            StepCount = kStepIdle;
            break;
        default:
            break;
    }
}

}  // namespace game
