// A finger's slack for the tray's small pieces: a touch that misses every cell
// but lands within the engine's finger reach of a tray piece's cell lifts the
// piece whose cell is nearest. Placed pieces, at board size, take only touches
// on their cells.
#include <cmath>

#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/math/CameraMath.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

float ScreenDistance(hf::Vec3 a, hf::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far the pointer lies beyond the side of a cell centred at `centre`, in
// screen pixels (negative inside): its side lies `halfCell` world units to the right.
float BeyondSide(const hf::Object& camera, hf::ScreenSize screen, hf::Vec3 centre, float halfCell,
                 hf::Vec2 pointer) {
    const hf::Vec3 onScreen = hf::WorldToScreenPoint(camera, screen, centre);
    const hf::Vec3 edge =
        hf::WorldToScreenPoint(camera, screen, {centre.x + halfCell, centre.y, centre.z});
    return ScreenDistance(onScreen, pointer) - std::abs(edge.x - onScreen.x);
}

}  // namespace

int PlayScript::NearestTrayPiece(hf::Vec2 pointer) const {
    const hf::Engine& engine = GetEngine();
    const float reach = engine.Config().fingerReachPixels;
    if (reach <= 0) return -1;
    const hf::ScreenSize screen = engine.Screen();
    int nearest = -1;
    float best = 0;
    for (int k = 0; k < kSlots; ++k) {
        const PieceView& view = pieces[k].view;
        if (pieces[k].placed || !view.Group().ActiveInHierarchy()) continue;
        // A cell's side lies a column step (half its width) from its centre, at the piece's scale.
        const float halfCell = layout_.lattice.stepX * view.Scale().x;
        for (int i = 0; i < view.CellCount(); ++i) {
            const float beyond =
                BeyondSide(*pickCamera_, screen, view.Cell(i).WorldPosition(), halfCell, pointer);
            if (beyond > reach || (nearest >= 0 && beyond >= best)) continue;
            nearest = k;
            best = beyond;
        }
    }
    return nearest;
}

}  // namespace game
