// The landing ghost: while a piece is dragged, a faint copy of its cells on the
// board cells a release would give it, shown only where the release would keep
// it there. It asks the release's own tests and changes nothing that a drop does.
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/scene/Components.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr float kGhostZ = -0.05f;  // over the board cells (-0.01), under every piece
constexpr float kGhostAlpha = 0.45f;
constexpr float kCellScale = 0.6f;  // a piece cell's scale at board size

}  // namespace

void PlayScript::CreateLandingGhost() {
    ghostCells_ = CreateSpareCells("LandingGhost", kCellScale);
}

// Runs in every GUI pass, after the touch has moved the piece.
void PlayScript::ShowLandingGhost() {
    const bool dragging = !completion.registered && drag.holding && drag.fingerDown;
    const int shown = dragging ? PlaceLandingGhost(drag.piece) : 0;
    for (size_t i = 0; i < ghostCells_.size(); ++i)
        ghostCells_[i]->SetActive(static_cast<int>(i) < shown);
}

// Lets SnapAndFit snap piece k as a release would, copies where its cells
// land when it fits, and puts the piece back; the count of ghost cells to show.
int PlayScript::PlaceLandingGhost(int k) {
    PieceView& view = pieces[k].view;
    if (view.MiddleY() < layout_.trayLineY) return 0;  // a release here goes to the tray
    const hf::Vec3 held = view.Position();
    const bool fits = SnapAndFit(k);
    const int cells = fits ? view.CellCount() : 0;
    if (cells > 0) DressLandingGhost(k);
    for (int i = 0; i < cells; ++i) {
        const hf::Vec3 w = view.Cell(i).WorldPosition();
        ghostCells_[static_cast<size_t>(i)]->SetWorldPosition({w.x, w.y, kGhostZ});
    }
    view.MoveTo(held);
    return cells;
}

// The ghost wears the faded colour of the piece it stands for.
void PlayScript::DressLandingGhost(int k) {
    if (ghostPiece_ == k) return;
    ghostPiece_ = k;
    const hf::Sprite& sprite =
        GetEngine().GetResources().LoadSprite(pieceSprites_[pieces[k].colour % kColours]);
    for (hf::Object* cell : ghostCells_) {
        cell->SetSprite(sprite);
        cell->GetSprite()->color = {1, 1, 1, kGhostAlpha};
    }
}

}  // namespace game
