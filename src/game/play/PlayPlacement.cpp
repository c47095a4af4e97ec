// Placement: the snap of a released piece onto the cell lattice and the
// board's answer whether the cells under it fit; the full-board test. The
// board decides, the scene shows what it says.
#include "game/play/PlayScript.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace game {
namespace {

constexpr float kRestingGroupZ = -0.1f;

hf::Vec2 Flat(hf::Vec3 v) { return {v.x, v.y}; }

}  // namespace

// The group is left snapped whatever the result; on a failure the caller moves it away.
bool PlayScript::FixedLocation(int k) {
    hf::Object& group = *MastCubeGroupObj[k];
    const hf::Vec3 p = group.WorldPosition();
    const float nudge = Layout.releaseNudge;
    group.SetWorldPosition({p.x + nudge, p.y + nudge, kRestingGroupZ});
    LandingCells.clear();
    if (group.ChildCount() == 0) return true;
    const hf::Vec3 c = group.Child(0)->WorldPosition();
    const hf::Vec2 s = Layout.lattice.Snap(Flat(c));
    const hf::Vec3 at = group.WorldPosition();
    group.SetWorldPosition({at.x + (s.x - c.x), at.y + (s.y - c.y), at.z});
    Layout.lattice.CellsUnder(s, Cover.SolutionOf(k), group.LocalScale().x, LandingCells);
    return Cover.Fits(k, LandingCells);
}

bool PlayScript::CheckFinal() {
    const std::optional<Cell> free = Cover.FirstFreeCell();
    if (!free) return true;
    GetEngine().GetLog().Write("==CheckFinal = " + std::to_string(free->col) +
                               " ry=" + std::to_string(free->row));
    return false;
}

}  // namespace game
