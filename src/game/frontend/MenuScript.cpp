#include "game/frontend/MenuScript.h"

#include <string>

#include "game/frontend/StartScript.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/Object.h"

namespace game {

void MenuScript::Start() {
    StartScript::BannerViewReloadFlag = true;
    StartScript::InterstitialReloadFlag = true;
    ShowTitleAndChooseHelp();
    MainPage = kMenuPage;
}

// Both titles and both help panels are in the scene; only the display language's title stays.
void MenuScript::ShowTitleAndChooseHelp() {
    bool chinese = StartScript::Langauge == "Chinese";
    Required(chinese ? "MenuPanel/Canvas/TitleEn" : "MenuPanel/Canvas/TitleZh").SetActive(false);
    Required(chinese ? "MenuPanel/Canvas/HelpEn" : "MenuPanel/Canvas/HelpZh").SetActive(false);
    HelpDialog = &Required(chinese ? "MenuPanel/Canvas/HelpZh" : "MenuPanel/Canvas/HelpEn");
    HelpDialog->SetActive(false);
}

hf::Object& MenuScript::Required(const char* path) const {
    hf::Object* found = GetEngine().CurrentScene().Find(path);
    if (!found) HF_FATAL(std::string("scene \"Menu\" has no object \"") + path + "\"");
    return *found;
}

void MenuScript::Update() {
    if (KeyBusyTime >= 0) KeyBusyTime -= GetEngine().DeltaTime();
}

void MenuScript::OnButtonPlay(int rei) {
    if (ButtonsLocked()) return;
    if (rei != SelDiff) SelLevel = SelPage = 0;
    SelDiff = rei;
    StartScript::InterstitialShowFlag = true;
    GetEngine().LoadScene("Level");
    KeyBusyTime = kButtonLock;
}

void MenuScript::OnButtonHelp() {
    if (ButtonsLocked()) return;
    MainPage = kHelpPage;
    HelpDialog->SetActive(true);
    KeyBusyTime = kButtonLock;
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
}

}  // namespace game
