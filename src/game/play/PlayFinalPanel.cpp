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

void PlayScript::BindFinalPanel() {
    completion.timeText = &RequiredText3D("FinalPanel/TimeText");
    completion.bestText = &RequiredText3D("FinalPanel/BestText");
    KeepFinalButtonGroup();
    completion.panel = &RequiredObject(*this, "FinalPanel");
    completion.newBestMark = &RequiredObject(*this, "FinalPanel/NewBest");
    completion.newBestMark->SetActive(false);
    completion.timeText->text = completion.bestText->text = "";
    completion.panel->SetActive(false);
}

void PlayScript::ShowFinalPanel() {
    completion.timeText->text = hud_.clock->text;
    completion.bestText->text = hud_.best->text;
    completion.newBestMark->SetActive(completion.newBest);
    completion.panel->SetActive(true);
}

// One pick per touch: only a touch that begins in this frame counts.
void PlayScript::HandlePanelTouch() {
    hf::Engine& engine = GetEngine();
    const hf::Input& input = engine.GetInput();
    if (drag.touchLock > 0 || input.TouchCount() == 0) return;
    engine.GetLog().Write("PhysicsViewA " + std::to_string(input.TouchCount()));
    if (input.GetTouch(0).phase != hf::TouchPhase::Began) return;
    const hf::Ray ray =
        hf::ScreenPointToRay(*completion.camera, engine.Screen(), input.PointerPosition());
    hf::RaycastHit hit;
    if (!engine.Raycast(ray, panelReach_, hit)) return;
    const std::string& name = hit.object->Name();
    engine.GetLog().Write("PhysicsView " + name);
    if (name == "done_home") OnButtonHome();
    if (name == "done_next") OnButtonNext();
    if (name == "done_again") OnButtonAgain();
    if (name == "done_share") OnButtonShare();
}

// Free once the button lock has run out; a free button taps.
bool PlayScript::PanelButtonFree() {
    if (buttonLock_ > 0) return false;
    GetEngine().GetAudio().Play(hf::kButtonSound);
    return true;
}

void PlayScript::OnButtonHome() {
    if (!PanelButtonFree()) return;
    GetEngine().LoadScene(WayHome());
    buttonLock_ = kPanelButtonLock;
}

void PlayScript::OnButtonAgain() {
    if (!PanelButtonFree()) return;
    GetEngine().LoadScene("MainGame");
    buttonLock_ = kPanelButtonLock;
}

// After a difficulty's last level, back to level selection at its first level.
void PlayScript::OnButtonNext() {
    if (!PanelButtonFree()) return;
    MenuScript::SelLevel += 1;
    if (MenuScript::SelLevel < MenuScript::MaxSubLevel[difficulty_]) {
        GetEngine().LoadScene("MainGame");
    } else {
        MenuScript::SelLevel = 0;
        GetEngine().GetLog().Write("GUI Run to menu");
        GetEngine().LoadScene("Level");
    }
    buttonLock_ = kPanelButtonLock;
}

}  // namespace game
