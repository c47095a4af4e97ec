#include "game/frontend/MenuScript.h"

#include "game/daily/OpenDaily.h"
#include "game/frontend/SceneObjects.h"
#include "game/frontend/SoundSetting.h"
#include "game/frontend/StartScript.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {

void MenuScript::Start() {
    StartScript::BannerViewReloadFlag = true;
    StartScript::InterstitialReloadFlag = true;
    ShowTitleAndChooseHelp();
    ShowSoundState(*this, kSoundButton);
    ShowDailyStreak();
    MainPage = kMenuPage;
}

// Both titles and both help panels are in the scene; only the display language's title stays.
void MenuScript::ShowTitleAndChooseHelp() {
    bool chinese = StartScript::Langauge == "Chinese";
    const char* otherTitle = chinese ? "MenuPanel/Canvas/TitleEn" : "MenuPanel/Canvas/TitleZh";
    const char* otherHelp = chinese ? "MenuPanel/Canvas/HelpEn" : "MenuPanel/Canvas/HelpZh";
    const char* help = chinese ? "MenuPanel/Canvas/HelpZh" : "MenuPanel/Canvas/HelpEn";
    RequiredObject(*this, otherTitle).SetActive(false);
    RequiredObject(*this, otherHelp).SetActive(false);
    HelpDialog = &RequiredObject(*this, help);
    HelpDialog->SetActive(false);
}

void MenuScript::Update() {
    if (KeyBusyTime >= 0) KeyBusyTime -= GetEngine().DeltaTime();
}

bool MenuScript::OnButtonPlay(int rei) {
    if (ButtonsLocked()) return false;
    if (rei != SelDiff) SelLevel = SelPage = 0;
    LeaveDailyPuzzle();
    SelDiff = rei;
    StartScript::InterstitialShowFlag = true;
    GetEngine().LoadScene("Level");
    KeyBusyTime = kButtonLock;
    return true;
}

bool MenuScript::OnButtonHelp() {
    if (ButtonsLocked()) return false;
    MainPage = kHelpPage;
    HelpDialog->SetActive(true);
    KeyBusyTime = kButtonLock;
    return true;
}

// Locked as the other buttons are, so that the tap that closes the help does nothing else.
bool MenuScript::OnButtonSound() {
    if (ButtonsLocked()) return false;
    ToggleSound(GetEngine());
    ShowSoundState(*this, kSoundButton);
    return true;
}

// Runs several times a frame: closing the help sets MainPage to 0, so later passes do nothing.
void MenuScript::OnGui() {
    const hf::Input& input = GetEngine().GetInput();
    if (input.EscapeDown()) GetEngine().Quit();
    if (input.PrimaryButtonDown() && MainPage == kHelpPage) {
        MainPage = kMenuPage;
        HelpDialog->SetActive(false);
        KeyBusyTime = kHelpCloseLock;
    }
}

void MenuScript::RegisterHandlers(hf::HandlerTable& table) {
    table.Add("OnButtonPlay", this, &MenuScript::OnButtonPlay);
    table.Add("OnButtonHelp", this, &MenuScript::OnButtonHelp);
    table.Add("OnButtonDaily", this, &MenuScript::OnButtonDaily);
    table.Add("OnButtonSound", this, &MenuScript::OnButtonSound);
}

}  // namespace game
