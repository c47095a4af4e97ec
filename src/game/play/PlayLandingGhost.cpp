// The landing ghost: while a piece is dragged, a faint copy of its cells on the
// board cells a release would give it, shown only where the release would keep
// it there. It asks the release's own tests and changes nothing that a drop does.
#include "game/play/PlayScript.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace game {
namespace {

constexpr float kGhostZ = -0.05f;  // over the board cells (-0.01), under every piece
constexpr float kGhostAlpha = 0.45f;
constexpr float kCellScale = 0.6f;  // a piece cell's scale at board size

}  // namespace

void PlayScript::CreateLandingGhost() {
    LandingGhostCells = CreateSpareCells("LandingGhost", kCellScale);
}

// Runs in every GUI pass, after the touch has moved the piece.
void PlayScript::ShowLandingGhost() {
    const bool dragging = GameOverType == 0 && SeledItemFlag && PressDown;
    const int shown = dragging ? PlaceLandingGhost(SeledIndex) : 0;
    for (size_t i = 0; i < LandingGhostCells.size(); ++i)
        LandingGhostCells[i]->SetActive(static_cast<int>(i) < shown);
}

// Lets FixedLocation snap piece k as a release would, copies where its cells
// land when it fits, and puts the piece back; the count of ghost cells to show.
int PlayScript::PlaceLandingGhost(int k) {
    if (CheckCubeGroupChildMidTop(k) < Layout.trayLineY)
        return 0;  // a release here goes to the tray
    hf::Object& group = *MastCubeGroupObj[k];
    const hf::Vec3 held = group.WorldPosition();
    const bool fits = FixedLocation(k);
    const int cells = fits ? group.ChildCount() : 0;
    if (cells > 0) DressLandingGhost(k);
    for (int i = 0; i < cells; ++i) {
        const hf::Vec3 w = group.Child(i)->WorldPosition();
        LandingGhostCells[static_cast<size_t>(i)]->SetWorldPosition({w.x, w.y, kGhostZ});
    }
    group.SetWorldPosition(held);
    return cells;
}

// The ghost wears the faded colour of the piece it stands for.
void PlayScript::DressLandingGhost(int k) {
    if (LandingGhostPiece == k) return;
    LandingGhostPiece = k;
    const hf::Sprite& sprite =
        GetEngine().GetResources().LoadSprite(TabDefHexSprites[MastCubeMaterialId[k] % kColours]);
    for (hf::Object* cell : LandingGhostCells) {
        cell->SetSprite(sprite);
        cell->GetSprite()->color = {1, 1, 1, kGhostAlpha};
    }
}

}  // namespace game
