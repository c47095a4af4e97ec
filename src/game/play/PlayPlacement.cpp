// Placement: the snap of a released piece onto the cell lattice, the test that
// each of its cells lands on a free board cell, the occupancy grid, and the
// full-board test. A piece fits wherever it fits, not only in its solution place.
#include "game/play/PlayScript.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr float kReleaseNudge = 0.1f;  // with the mapping's bias, centres the capture window
constexpr float kRestingGroupZ = -0.1f;
constexpr int kFree = -1;

}  // namespace

// The group is left snapped whatever the result; on a failure the caller moves it away.
bool PlayScript::FixedLocation(int idx) {
    hf::Object& group = *MastCubeGroupObj[idx];
    const hf::Vec3 p = group.WorldPosition();
    group.SetWorldPosition(
        {p.x + kReleaseNudge * MastCubeSize, p.y + kReleaseNudge * MastCubeSize, kRestingGroupZ});
    if (group.ChildCount() == 0) return CheckPreFixLocationIsEmpty(idx);
    const hf::Vec3 c = group.Child(0)->WorldPosition();
    const hf::Vec3 s{CaleLocPointX(CalePointLocX(c.x)), CaleLocPointY(CalePointLocY(c.y)), c.z};
    const hf::Vec3 at = group.WorldPosition();
    group.SetWorldPosition({at.x + (s.x - c.x), at.y + (s.y - c.y), at.z});
    return CheckPreFixLocationIsEmpty(idx);
}

// Cells in row order, and within a row in column order: the group's child order.
bool PlayScript::CheckPreFixLocationIsEmpty(int rei) const {
    const hf::Object& group = *MastCubeGroupObj[rei];
    for (int i = 0; i < group.ChildCount(); ++i) {
        const hf::Vec3 w = group.Child(i)->WorldPosition();
        const int col = CalePointLocX(w.x);
        const int row = CalePointLocY(w.y);
        if (col >= LocFrameMaxX || col < 0) return false;
        if (row < 0 || row >= LocFrameMaxY) return false;
        if (DefLocTab[row][col] == kNoCell) return false;
        if (LocTabExist[row][col] != kFree && LocTabExist[row][col] != rei) return false;
    }
    return true;
}

// Called only where every cell of the piece stands on a board cell.
void PlayScript::SetLocTabExist(int rei) {
    const hf::Object& group = *MastCubeGroupObj[rei];
    for (int i = 0; i < group.ChildCount(); ++i) {
        const hf::Vec3 w = group.Child(i)->WorldPosition();
        const int row = CalePointLocY(w.y);
        const int col = CalePointLocX(w.x);
        if (row >= 0 && row < kGrid && col >= 0 && col < kGrid) LocTabExist[row][col] = rei;
    }
}

void PlayScript::ClearLocTabExist(int rei) {
    for (int row = 0; row < LocFrameMaxY; ++row)
        for (int col = 0; col < LocFrameMaxX; ++col)
            if (LocTabExist[row][col] == rei) LocTabExist[row][col] = kFree;
}

bool PlayScript::CheckFinal() {
    for (int row = 0; row < LocFrameMaxY; ++row) {
        for (int col = 0; col < LocFrameMaxX; ++col) {
            if (DefLocTab[row][col] == kNoCell || LocTabExist[row][col] != kFree) continue;
            GetEngine().GetLog().Write("==CheckFinal = " + std::to_string(col) +
                                       " ry=" + std::to_string(row));
            return false;
        }
    }
    return true;
}

}  // namespace game
