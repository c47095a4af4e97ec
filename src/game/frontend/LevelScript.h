// The level selection's controller ("Level"). The class also names the
// navigation state's records of the difficulty read last (NavigationState.h).
#pragma once

#include <string>

#include "game/frontend/NavigationState.h"
#include "platform/core/Behaviour.h"

namespace hf {
class Object;
class Prefs;
struct UiText;
}  // namespace hf

namespace game {

class LevelScript : public hf::Behaviour {
public:
    static constexpr int kRecordSlots = NavigationState::kRecordSlots;
    inline static int& RunMaxLevel = navigationState.RunMaxLevel;
    inline static float (&RecordTime)[kRecordSlots] = navigationState.RecordTime;

    static constexpr int CellMax = 20;
    static constexpr int kCellSlots = 25;
    static constexpr int kFillStep = 1000;
    static constexpr int kIdleStep = 1002;
    static constexpr int kExitStep = 9900;
    static constexpr int kDoneStep = 9999;
    static constexpr float kPageLock = 0.1f;
    static constexpr float kCellLock = 0.5f;
    static constexpr const char* kSoundButton = "GuiPanel/MenuPanel/Canvas/PbSound";

    int SelDiff = 0;
    int SelPage = 0;
    int SelPageMax = 0;
    hf::UiText* CellNameObjects[kCellSlots] = {};
    hf::UiText* CellValueObjects[kCellSlots] = {};
    hf::Object* CellObjects0[kCellSlots] = {};
    hf::Object* CellObjects1[kCellSlots] = {};
    hf::Object* CellObjects2[kCellSlots] = {};
    hf::UiText* LevelRangeNameObject = nullptr;
    float KeyBusyTime = 0;
    int RunStep = 0;
    int ShownRevision = 0;  // the store's revision the grid shows (hf::Prefs::Revision)

    void Start() override;
    void Update() override;
    void OnGui() override;
    // A grid fill or the way out waits for the next step; the rest follows input.
    double SecondsUntilChange() const override {
        return RunStep == kFillStep || RunStep == kExitStep ? 0 : kNoChange;
    }
    void RegisterHandlers(hf::HandlerTable& table) override;

    // Reads the unlocked level and the best times of difficulty SelDiff; read
    // again, and the grid filled anew, when another tab's save changes the store.
    void ReadRecord();
    // The same for difficulty `diff`, into the navigation state, as a play
    // opened without this scene needs them.
    static void ReadRecord(const hf::Prefs& prefs, int diff);

    // Each returns whether it acted: nothing acts inside the input lock, and a
    // locked level's cell only logs. Escape leaves too, but not held by the lock.
    bool OnButtonCell(int rei);
    bool OnButtonLeft();
    bool OnButtonLeftFw();
    bool OnButtonRight();
    bool OnButtonRightFf();
    bool OnButtonExit();
    // The sound switch (SoundSetting.h).
    void OnButtonSound();

    // A best time as minutes and seconds, each at least two digits ("03:07"); at most 999:59.
    static std::string FormatBestTime(float seconds);

private:
    void ShowDifficultyBadge();
    void FindGridTexts();
    void FillGrid(int page);
    void FillCell(int i, int level, int unlocked);
    bool TurnToPage(int page);
};

}  // namespace game
