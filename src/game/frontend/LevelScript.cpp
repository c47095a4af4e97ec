#include "game/frontend/LevelScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/frontend/MenuScript.h"
#include "game/frontend/SceneObjects.h"
#include "game/frontend/SoundSetting.h"
#include "game/frontend/StartScript.h"
#include "game/records/RecordValues.h"
#include "platform/core/Engine.h"
#include "platform/core/Error.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr const char* kCellPath = "GuiPanel/CellPanel/Canvas/Cell";

std::string CellPath(int i, const char* part) { return kCellPath + std::to_string(i) + "/" + part; }

}  // namespace

void LevelScript::Start() {
    StartScript::BannerViewReloadFlag = true;
    SelPage = MenuScript::SelPage;
    SelDiff = MenuScript::SelDiff;
    GetEngine().GetLog().Write("SelDiff " + std::to_string(SelDiff));
    ShowDifficultyBadge();
    ShowSoundState(*this, kSoundButton);
    LevelRangeNameObject = &RequiredText(*this, "GuiPanel/MenuPanel/Canvas/LevelRangeText");
    LevelRangeNameObject->text.clear();
    FindGridTexts();
    SelPageMax = (MenuScript::MaxSubLevel[SelDiff] + 1) / CellMax;
    if (SelPage >= SelPageMax) SelPage = 0;
    ReadRecord();
    RunStep = kFillStep;
}

void LevelScript::ShowDifficultyBadge() {
    const char* hidden = SelDiff != 0 ? "GuiPanel/MenuPanel/Canvas/EasyLevelImage"
                                      : "GuiPanel/MenuPanel/Canvas/HardLevelImage";
    RequiredObject(*this, hidden).SetActive(false);
}

void LevelScript::FindGridTexts() {
    for (int i = 0; i < CellMax; ++i) {
        CellNameObjects[i] = &RequiredText(*this, CellPath(i, "NameText"));
        CellValueObjects[i] = &RequiredText(*this, CellPath(i, "ValueText"));
        CellObjects0[i] = &RequiredObject(*this, CellPath(i, "PbCell0"));
        CellObjects1[i] = &RequiredObject(*this, CellPath(i, "PbCell1"));
        CellObjects2[i] = &RequiredObject(*this, CellPath(i, "PbCell2"));
        CellNameObjects[i]->text.clear();
        CellValueObjects[i]->text.clear();
    }
}

void LevelScript::Update() {
    switch (RunStep) {
        case kFillStep:
            FillGrid(SelPage);
            RunStep = kIdleStep;
            break;
        case kIdleStep:
            if (GetEngine().GetPrefs().Revision() == ShownRevision) break;
            ReadRecord();
            RunStep = kFillStep;
            break;
        case kExitStep:
            RunStep = kDoneStep;
            GetEngine().LoadScene("Menu");
            break;
        default:
            break;
    }
    if (KeyBusyTime >= 0) KeyBusyTime -= GetEngine().DeltaTime();
}

void LevelScript::FillGrid(int page) {
    int base = page * CellMax;
    int unlocked = RunMaxLevel;
    LevelRangeNameObject->text =
        "Level " + std::to_string(base + 1) + "-" + std::to_string(base + CellMax);
    for (int i = 0; i < CellMax; ++i) FillCell(i, base + i, unlocked);
}

// Completed below the unlocked level, current at it, locked beyond it.
void LevelScript::FillCell(int i, int level, int unlocked) {
    bool completed = level < unlocked;
    bool current = level == unlocked;
    CellNameObjects[i]->text = completed || current ? std::to_string(level + 1) : "";
    CellValueObjects[i]->text =
        completed && RecordTime[level] >= 1 ? FormatBestTime(RecordTime[level]) : "";
    CellObjects0[i]->SetActive(completed);
    CellObjects1[i]->SetActive(current);
    CellObjects2[i]->SetActive(!completed && !current);
}

std::string LevelScript::FormatBestTime(float seconds) {
    if (!(seconds < records::kLongestShownTime)) seconds = records::kLongestShownTime;
    int minutes = static_cast<int>(seconds / 60);
    int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

// A locked level's cell only logs (and still takes the input lock).
bool LevelScript::OnButtonCell(int rei) {
    if (KeyBusyTime > 0) return false;
    KeyBusyTime = kCellLock;
    int level = rei + SelPage * CellMax;
    if (level > RunMaxLevel) {
        GetEngine().GetLog().Write("sel locked!");
        return false;
    }
    MenuScript::SelLevel = level;
    MenuScript::SelPage = SelPage;
    GetEngine().LoadScene("MainGame");
    return true;
}

// A press at the first or last page still refills the grid.
bool LevelScript::TurnToPage(int page) {
    if (KeyBusyTime > 0) return false;
    KeyBusyTime = kPageLock;
    SelPage = page;
    MenuScript::SelPage = page;
    RunStep = kFillStep;
    return true;
}

bool LevelScript::OnButtonLeft() { return TurnToPage(std::max(SelPage - 1, 0)); }
bool LevelScript::OnButtonLeftFw() { return TurnToPage(std::max(SelPage - 3, 0)); }
bool LevelScript::OnButtonRight() { return TurnToPage(std::min(SelPage + 1, SelPageMax - 1)); }
bool LevelScript::OnButtonRightFf() { return TurnToPage(std::min(SelPage + 3, SelPageMax - 1)); }

bool LevelScript::OnButtonExit() {
    if (KeyBusyTime > 0) return false;
    KeyBusyTime = kCellLock;
    RunStep = kExitStep;
    return true;
}

// Whatever the input lock says: it changes no page.
void LevelScript::OnButtonSound() {
    ToggleSound(GetEngine());
    ShowSoundState(*this, kSoundButton);
}

// Escape (and the phone's or the browser's back) leaves whatever the input lock says.
void LevelScript::OnGui() {
    if (GetEngine().GetInput().EscapeDown()) RunStep = kExitStep;
}

void LevelScript::RegisterHandlers(hf::HandlerTable& table) {
    table.Add("OnButtonCell", this, &LevelScript::OnButtonCell);
    table.Add("OnButtonLeft", this, &LevelScript::OnButtonLeft);
    table.Add("OnButtonLeftFw", this, &LevelScript::OnButtonLeftFw);
    table.Add("OnButtonRight", this, &LevelScript::OnButtonRight);
    table.Add("OnButtonRightFf", this, &LevelScript::OnButtonRightFf);
    table.Add("OnButtonExit", this, &LevelScript::OnButtonExit);
    table.Add("OnButtonSound", this, &LevelScript::OnButtonSound);
}

}  // namespace game
