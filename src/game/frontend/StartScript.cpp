#include "game/frontend/StartScript.h"

#include <ctime>

#include "game/frontend/SoundSetting.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

int LocalYear() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace

std::string StartScript::DisplayLanguage(const std::string& systemLanguage) {
    if (systemLanguage == "ChineseTraditional" || systemLanguage == "ChineseSimplified")
        return "Chinese";
    return systemLanguage;
}

void StartScript::Created() {
    GetObject().KeepAcrossScenes();
    Langauge = DisplayLanguage(GetEngine().SystemLanguage());
    ApplyStoredSoundSetting(GetEngine());
}

void StartScript::Start() {
    GetEngine().GetLog().Write("Start  " + std::to_string(LocalYear()));
    TakeAdSettings();
    SetUpAds();
}

void StartScript::Update() {
    StepBootCountdown();
    StepAds();
}

// Runs down once: after the switch the countdown rests at or below 0.
void StartScript::StepBootCountdown() {
    if (StartTime <= 0) return;
    StartTime -= GetEngine().DeltaTime();
    if (StartTime <= 0) GetEngine().LoadScene("Menu");
}

void StartScript::GiveUpBootSwitch() {
    if (StartTime > 0) StartTime = 0;
}

void StartScript::RegisterHandlers(hf::HandlerTable& table) {
    table.Add("RequestAndLoadRewardedAd", this, &StartScript::RequestAndLoadRewardedAd);
    table.Add("ShowRewardedAd", this, &StartScript::ShowRewardedAd);
    table.Add("DestroyBannerAd", this, &StartScript::DestroyBannerAd);
    table.Add("DestroyInterstitialAd", this, &StartScript::DestroyInterstitialAd);
}

}  // namespace game
