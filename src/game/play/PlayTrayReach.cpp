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

}  // namespace

// -1 when no tray piece is in reach, or the engine gives no reach.
int PlayScript::NearestTrayPiece(hf::Vec2 pointer) const {
    const hf::Engine& engine = GetEngine();
    const float reach = engine.Config().fingerReachPixels;
    if (reach <= 0) return -1;
    const hf::ScreenSize screen = engine.Screen();
    int nearest = -1;
    float best = 0;
    for (int k = 0; k < DefMastCubeMax; ++k) {
        const hf::Object* group = MastCubeGroupObj[k];
        if (!group || MastCubeIsUp[k] || !group->ActiveInHierarchy()) continue;
        // A cell's side lies a column step (half its width) from its centre, at the group's scale.
        const float halfCell = MasterStepX * group->LocalScale().x;
        for (int i = 0; i < group->ChildCount(); ++i) {
            const hf::Vec3 centre = group->Child(i)->WorldPosition();
            const hf::Vec3 onScreen = hf::WorldToScreenPoint(*_camPlayer, screen, centre);
            const hf::Vec3 edge = hf::WorldToScreenPoint(*_camPlayer, screen,
                                                         {centre.x + halfCell, centre.y, centre.z});
            const float beyondEdge =
                ScreenDistance(onScreen, pointer) - std::abs(edge.x - onScreen.x);
            if (beyondEdge > reach || (nearest >= 0 && beyondEdge >= best)) continue;
            nearest = k;
            best = beyondEdge;
        }
    }
    return nearest;
}

}  // namespace game
