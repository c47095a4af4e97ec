// Placement: the snap of a released piece onto the cell lattice and the
// board's answer whether the cells under it fit; the full-board test. The
// board decides, the scene shows what it says.
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr float kRestingGroupZ = -0.1f;

hf::Vec2 Flat(hf::Vec3 v) { return {v.x, v.y}; }

}  // namespace

// The group is left snapped whatever the result; on a failure the caller moves it away.
bool PlayScript::SnapAndFit(int k) {
    PieceView& view = pieces[k].view;
    const hf::Vec3 p = view.Position();
    const float nudge = layout_.releaseNudge;
    view.MoveTo({p.x + nudge, p.y + nudge, kRestingGroupZ});
    drag.landing.clear();
    if (!view.HasCells()) return true;
    const hf::Vec3 c = view.AnchorPoint();
    const hf::Vec2 s = layout_.lattice.Snap(Flat(c));
    const hf::Vec3 at = view.Position();
    view.MoveTo({at.x + (s.x - c.x), at.y + (s.y - c.y), at.z});
    layout_.lattice.CellsUnder(s, board.SolutionOf(k), view.Scale().x, drag.landing);
    return board.Fits(k, drag.landing);
}

bool PlayScript::BoardIsFull() {
    const std::optional<Cell> free = board.FirstFreeCell();
    if (!free) return true;
    GetEngine().GetLog().Write("==CheckFinal = " + std::to_string(free->col) +
                               " ry=" + std::to_string(free->row));
    return false;
}

}  // namespace game
