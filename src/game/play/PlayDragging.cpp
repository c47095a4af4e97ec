// Dragging a piece with one finger: a touch that begins on a piece selects it,
// moves carry it a little above the fingertip, and the release sends it back
// to the tray, places it on the board, or returns it to where it was.
// HandleTouch runs in every GUI pass; its cool-downs make one touch phase act once.
// Each is heard: a lift, then a snap (with a buzz) or a return.
#include "game/play/PlayScript.h"
#include "game/sound/GameSounds.h"
#include "platform/core/Engine.h"
#include "platform/math/CameraMath.h"
#include "platform/scene/Object.h"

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
void PlayScript::HandleTouch() {
    const hf::Input& input = GetEngine().GetInput();
    if (input.TouchCount() == 0) return;
    const hf::TouchPhase phase = input.GetTouch(0).phase;
    if (drag.touchLock > 0 && !(drag.holding && IsRelease(phase))) return;
    switch (phase) {
        case hf::TouchPhase::Moved:
            if (drag.fingerDown && drag.holding) DragSelectedTo(input.PointerPosition());
            break;
        case hf::TouchPhase::Began:
            PickAt(input.PointerPosition());
            break;
        case hf::TouchPhase::Ended:
        case hf::TouchPhase::Cancelled:
            drag.fingerDown = false;
            if (drag.holding) ReleaseSelected();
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
    PieceView& view = pieces[drag.piece].view;
    view.MoveTo({w.x, w.y + layout_.dragLift, kDraggedZ});
    view.ScaleTo(layout_.boardScale);
}

// A touch that misses every cell may still lift a tray piece within a finger's
// reach of it (NearestTrayPiece; none where the engine gives no reach).
void PlayScript::PickAt(hf::Vec2 pointer) {
    hf::Engine& engine = GetEngine();
    const hf::Ray ray = hf::ScreenPointToRay(*pickCamera_, engine.Screen(), pointer);
    hf::RaycastHit hit;
    if (!engine.Raycast(ray, pickReach_, hit)) {
        const int near = NearestTrayPiece(pointer);
        if (near < 0) return;
        if (hint_.timeLeft > kHintEndsAbove) hint_.timeLeft = kHintEndsNow;
        SelectPiece(near);
        return;
    }
    engine.GetLog().Write("Physics " + hit.object->Name());
    const hf::Object* parent = hit.object->Parent();
    if (!parent) return;
    if (hint_.timeLeft > kHintEndsAbove) hint_.timeLeft = kHintEndsNow;
    const int k = PieceIndexOf(parent->Name());
    if (k < 0 || k >= kSlots) return;
    SelectPiece(k);
}

void PlayScript::SelectPiece(int k) {
    drag.piece = k;
    board.Remove(k);
    drag.fingerDown = drag.holding = true;
    drag.touchLock = kPickCoolDown;
    GetEngine().GetAudio().Play(sounds::kLift);
}

void PlayScript::ReleaseSelected() {
    drag.holding = false;
    drag.touchLock = kReleaseCoolDown;
    const int k = drag.piece;
    if (k < 0) return;
    if (pieces[k].view.MiddleY() < layout_.trayLineY)
        SendBackToTray(k);
    else if (SnapAndFit(k))
        KeepPlaced(k);
    else
        ReturnToOrigin(k);
}

// The piece's board cells stay free.
void PlayScript::SendBackToTray(int k) {
    Piece& piece = pieces[k];
    piece.view.MoveTo(piece.trayPlace);
    piece.view.ScaleTo(layout_.TrayScale());
    piece.returnPlace = piece.trayPlace;
    piece.returnScale = layout_.TrayScale();
    piece.placed = false;
    GetEngine().GetAudio().Play(sounds::kReturn);
}

// SnapAndFit has already snapped the group onto the lattice and found the cells under it.
void PlayScript::KeepPlaced(int k) {
    Piece& piece = pieces[k];
    board.Remove(k);
    board.Place(k, drag.landing);
    piece.cellsOnBoard = drag.landing;
    piece.placed = true;
    piece.returnPlace = piece.view.Position();
    piece.view.ScaleTo(layout_.boardScale);
    piece.returnScale = layout_.boardScale;
    GetEngine().GetAudio().Play(sounds::kSnap);
    GetEngine().GetAudio().Vibrate(sounds::kSnapBuzzMs);
    if (BoardIsFull()) completion.boardFull = true;
}

// A piece that was placed before it was picked covers its old cells again.
void PlayScript::ReturnToOrigin(int k) {
    Piece& piece = pieces[k];
    piece.view.ScaleTo(piece.returnScale);
    piece.view.MoveTo(piece.returnPlace);
    if (piece.placed) board.Place(k, piece.cellsOnBoard);
    GetEngine().GetAudio().Play(sounds::kReturn);
}

// "MastCube7" is 7, "MastCube12" is 12.
int PlayScript::PieceIndexOf(const std::string& groupName) {
    if (groupName.size() < kShortestGroupName) return -1;
    const char a = groupName[groupName.size() - 2];
    const char b = groupName[groupName.size() - 1];
    if (a < ':') return (a - '0') * 10 + (b - '0');
    return b - '0';
}

}  // namespace game
