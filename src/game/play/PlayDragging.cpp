// Dragging a piece with one finger: a touch that begins on a piece selects it,
// moves carry it a little above the fingertip, and the release sends it back
// to the tray, places it on the board, or returns it to where it was.
// CheckRay runs in every GUI pass; its cool-downs make one touch phase act once.
// Each is heard: a lift, then a snap (with a buzz) or a return.
#include "game/play/PlayScript.h"
#include "game/sound/GameSounds.h"
#include "platform/CameraMath.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace game {
namespace {

constexpr float kDragDepth = 8.95f;  // from the main camera to the dragged piece's plane
constexpr float kDraggedZ = -1;
constexpr float kPickCoolDown = 0.02f;
constexpr float kReleaseCoolDown = 0.075f;
constexpr float kHintEndsAbove = 0.1f;
constexpr float kHintEndsNow = 0.01f;
constexpr size_t kShortestGroupName = 5;

bool IsRelease(hf::TouchPhase phase) {
    return phase == hf::TouchPhase::Ended || phase == hf::TouchPhase::Cancelled;
}

}  // namespace

// The release of the selected piece passes the pick cool-down: a tap shorter
// than it ends within it, and a lost release would leave the piece picked up
// with its board cells free. It still acts once, as it ends the selection.
void PlayScript::CheckRay() {
    const hf::Input& input = GetEngine().GetInput();
    if (input.TouchCount() == 0) return;
    const hf::TouchPhase phase = input.GetTouch(0).phase;
    if (CheckRayTime > 0 && !(SeledItemFlag && IsRelease(phase))) return;
    switch (phase) {
        case hf::TouchPhase::Moved:
            if (PressDown && SeledItemFlag) DragSelectedTo(input.PointerPosition());
            break;
        case hf::TouchPhase::Began:
            PickAt(input.PointerPosition());
            break;
        case hf::TouchPhase::Ended:
        case hf::TouchPhase::Cancelled:
            PressDown = false;
            if (SeledItemFlag) ReleaseSelected();
            break;
        case hf::TouchPhase::Stationary:
            break;
    }
}

// At board size, two units above the finger, in front of everything on the board.
void PlayScript::DragSelectedTo(hf::Vec2 pointer) {
    hf::Engine& engine = GetEngine();
    const hf::Vec3 w = hf::ScreenToWorldPoint(*engine.MainCamera(), engine.Screen(),
                                              {pointer.x, pointer.y, kDragDepth});
    hf::Object& group = *MastCubeGroupObj[SeledIndex];
    group.SetWorldPosition({w.x, w.y + Layout.dragLift, kDraggedZ});
    group.SetLocalScale(Layout.boardScale);
}

// A placed piece frees its board cells the moment it is picked.
void PlayScript::PickAt(hf::Vec2 pointer) {
    hf::Engine& engine = GetEngine();
    const hf::Ray ray = hf::ScreenPointToRay(*_camPlayer, engine.Screen(), pointer);
    hf::RaycastHit hit;
    if (!engine.Raycast(ray, _fDistance, hit)) return;
    engine.GetLog().Write("Physics " + hit.object->Name());
    const hf::Object* parent = hit.object->Parent();
    if (!parent) return;
    if (HintTime > kHintEndsAbove) HintTime = kHintEndsNow;
    const int k = GetTouchedIndex(parent->Name());
    if (k < 0 || k >= DefMastCubeMax) return;
    SeledIndex = k;
    Cover.Remove(k);
    PressDown = SeledItemFlag = true;
    CheckRayTime = kPickCoolDown;
    engine.GetAudio().Play(sounds::kLift);
}

void PlayScript::ReleaseSelected() {
    SeledItemFlag = false;
    CheckRayTime = kReleaseCoolDown;
    const int k = SeledIndex;
    if (k < 0) return;
    if (CheckCubeGroupChildMidTop(k) < Layout.trayLineY)
        SendBackToTray(k);
    else if (FixedLocation(k))
        KeepPlaced(k);
    else
        ReturnToOrigin(k);
}

// The piece's board cells stay free.
void PlayScript::SendBackToTray(int k) {
    hf::Object& group = *MastCubeGroupObj[k];
    MastCubeIsUp[k] = false;
    group.SetWorldPosition(MastCubeGroupExtPos[k]);
    group.SetLocalScale(Layout.TrayScale());
    MastCubeGroupOrgPos[k] = MastCubeGroupExtPos[k];
    MastCubeGroupOrgScale[k] = Layout.TrayScale();
    MastCubeFixedFlag[k] = false;
    GetEngine().GetAudio().Play(sounds::kReturn);
}

// FixedLocation has already snapped the group onto the lattice and found the cells under it.
void PlayScript::KeepPlaced(int k) {
    hf::Object& group = *MastCubeGroupObj[k];
    Cover.Remove(k);
    Cover.Place(k, LandingCells);
    CellsWhereItLay[k] = LandingCells;
    MastCubeIsUp[k] = true;
    MastCubeGroupOrgPos[k] = group.WorldPosition();
    group.SetLocalScale(Layout.boardScale);
    MastCubeGroupOrgScale[k] = Layout.boardScale;
    MastCubeFixedFlag[k] = true;
    GetEngine().GetAudio().Play(sounds::kSnap);
    GetEngine().GetAudio().Vibrate(sounds::kSnapBuzzMs);
    if (CheckFinal()) FinalFlag = true;
}

// A piece that was placed before it was picked covers its old cells again.
void PlayScript::ReturnToOrigin(int k) {
    hf::Object& group = *MastCubeGroupObj[k];
    group.SetLocalScale(MastCubeGroupOrgScale[k]);
    group.SetWorldPosition(MastCubeGroupOrgPos[k]);
    if (MastCubeIsUp[k]) Cover.Place(k, CellsWhereItLay[k]);
    GetEngine().GetAudio().Play(sounds::kReturn);
}

// The number at the end of a piece group's name: "MastCube7" is 7, "MastCube12" is 12.
int PlayScript::GetTouchedIndex(const std::string& str) const {
    if (str.size() < kShortestGroupName) return -1;
    const char a = str[str.size() - 2];
    const char b = str[str.size() - 1];
    if (a < ':') return (a - '0') * 10 + (b - '0');
    return b - '0';
}

// A group without children gives 0.
float PlayScript::CheckCubeGroupChildMidTop(int rei) const {
    float lowest = 9999, highest = -9999;
    const hf::Object& group = *MastCubeGroupObj[rei];
    for (int i = 0; i < group.ChildCount(); ++i) {
        const float y = group.Child(i)->WorldPosition().y;
        if (y < lowest) lowest = y;
        if (y > highest) highest = y;
    }
    return lowest + (highest - lowest) * 0.5f;
}

}  // namespace game
