// The completion panel: prepared and hidden at start-up, shown with the play
// and best times (and a "new best" mark when the record fell), its buttons
// picked by a ray from the panel's own camera and recognised by object name. A
// button that acts is heard as UI buttons are.
#include "game/frontend/MenuScript.h"
#include "game/frontend/SceneObjects.h"
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/math/CameraMath.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr float kButtonLock = PlayScript::kPanelButtonLock;

}  // namespace

void PlayScript::InitFinalPanel() {
    FinalTimeText = &RequiredText3D("FinalPanel/TimeText");
    FinalBestText = &RequiredText3D("FinalPanel/BestText");
    KeepFinalButtonGroup();
    FinalDialogObject = &RequiredObject(*this, "FinalPanel");
    NewBestObject = &RequiredObject(*this, "FinalPanel/NewBest");
    NewBestObject->SetActive(false);
    FinalTimeText->text = FinalBestText->text = "";
    FinalDialogObject->SetActive(false);
}

void PlayScript::ShowFinalDialog() {
    FinalTimeText->text = TimeText->text;
    FinalBestText->text = BestText->text;
    NewBestObject->SetActive(NewBestFlag);
    FinalDialogObject->SetActive(true);
}

// One pick per touch: only a touch that begins in this frame counts.
void PlayScript::CheckViewRay() {
    hf::Engine& engine = GetEngine();
    const hf::Input& input = engine.GetInput();
    if (CheckRayTime > 0 || input.TouchCount() == 0) return;
    engine.GetLog().Write("PhysicsViewA " + std::to_string(input.TouchCount()));
    if (input.GetTouch(0).phase != hf::TouchPhase::Began) return;
    ViewRay = hf::ScreenPointToRay(*ViewPlayer, engine.Screen(), input.PointerPosition());
    if (!engine.Raycast(ViewRay, ViewDistance, ViewRayHit)) return;
    const std::string& name = ViewRayHit.object->Name();
    engine.GetLog().Write("PhysicsView " + name);
    if (name == "done_home") OnButtonHome();
    if (name == "done_next") OnButtonNext();
    if (name == "done_again") OnButtonAgain();
    if (name == "done_share") OnButtonShare();
}

// Free once the button lock has run out; a free button taps.
bool PlayScript::PanelButtonFree() {
    if (KeyBusyTime > 0) return false;
    GetEngine().GetAudio().Play(hf::kButtonSound);
    return true;
}

void PlayScript::OnButtonHome() {
    if (!PanelButtonFree()) return;
    GetEngine().LoadScene(WayHome());
    KeyBusyTime = kButtonLock;
}

void PlayScript::OnButtonAgain() {
    if (!PanelButtonFree()) return;
    GetEngine().LoadScene("MainGame");
    KeyBusyTime = kButtonLock;
}

// After a difficulty's last level, back to level selection at its first level.
void PlayScript::OnButtonNext() {
    if (!PanelButtonFree()) return;
    MenuScript::SelLevel += 1;
    if (MenuScript::SelLevel < MenuScript::MaxSubLevel[SelDiff]) {
        GetEngine().LoadScene("MainGame");
    } else {
        MenuScript::SelLevel = 0;
        GetEngine().GetLog().Write("GUI Run to menu");
        GetEngine().LoadScene("Level");
    }
    KeyBusyTime = kButtonLock;
}

}  // namespace game
