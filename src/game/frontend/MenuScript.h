// The main menu's controller ("Menu"). The class also holds the navigation
// state's selection: process-wide, set once at process start, never reset.
#pragma once

#include "platform/Behaviour.h"

namespace hf {
class Object;
}

namespace game {

class MenuScript : public hf::Behaviour {
public:
    inline static int SelDiff = 0;
    inline static int SelLevel = 0;
    inline static int SelPage = 0;
    inline static const int MaxSubLevel[3] = {140, 140, 100};

    static constexpr int kMenuPage = 0;
    static constexpr int kHelpPage = 80;
    static constexpr float kButtonLock = 1.5f;
    static constexpr float kHelpCloseLock = 0.5f;

    float KeyBusyTime = 0;
    int MainPage = kMenuPage;
    hf::Object* HelpDialog = nullptr;

    void Start() override;
    void Update() override;
    void OnGui() override;
    void RegisterHandlers(hf::HandlerTable& table) override;

    void OnButtonPlay(int rei);
    void OnButtonHelp();

private:
    bool ButtonsLocked() const { return MainPage != kMenuPage || KeyBusyTime > 0; }
    void ShowTitleAndChooseHelp();
};

}  // namespace game
