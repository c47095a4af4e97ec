// The start and completion effects on one small state machine: at the start
// the pieces rise into their tray places; at completion the board and tray
// outlines vanish and every piece cell flies outwards by quadrant, to a flourish.
#include "game/play/PlayScript.h"
#include "game/sound/GameSounds.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr int kStartArmed = 100;
constexpr int kRising = 101;
constexpr int kFinalArmed = 200;
constexpr int kFinalWait = 201;
constexpr int kDrawTargets = 202;
constexpr int kBursting = 203;

constexpr float kStartArmedTime = 1.8f;
constexpr float kRiseTime = 5.1f;
constexpr float kPieceRiseTime = 1.5f;
constexpr float kRiseStepPerSpeed = 0.03f;  // per frame, not scaled by the frame time
constexpr float kBelowRest = 15.1f;
constexpr float kFinalArmedTime = 100;
constexpr float kBeforeRemoval = 0.1f;
constexpr float kAfterRemoval = 0.3f;
constexpr float kBurstTime = 4;

}  // namespace

void PlayScript::SetStartSpecialEffectsD1() {
    hf::Random& rng = GetEngine().Rng();
    for (int i = 0; i < DefMastCubeMax; ++i) {
        if (!HasCells(i)) continue;
        hf::Object& group = *MastCubeGroupObj[i];
        const float u = rng.Range(0.0f, 3.0f);
        const hf::Vec3 p = group.WorldPosition();
        group.SetWorldPosition({p.x, p.y - (u + kBelowRest), p.z});
        StatEffectMastTime[i] = kPieceRiseTime;
        StatEffectMastSpeed[i] = 21 + rng.Range(0.0f, 5.0f);
    }
    StatEffectStatus = kStartArmed;
    StatEffectAllTime = kStartArmedTime;
}

void PlayScript::SetFinalSpecialEffects() {
    GetEngine().GetLog().Write("SetFinalSpecialEffects 2");
    GetEngine().GetAudio().Play(sounds::kFlourish);
    StatEffectStatus = kFinalArmed;
    StatEffectAllTime = kFinalArmedTime;
}

// Cells left of the middle column fly left, the others right; cells below the
// middle row fly down, the others up. Random draws per cell: a, b, then s.
void PlayScript::SetFinalSpecialEffectsD1() {
    hf::Random& rng = GetEngine().Rng();
    const int hx = LocFrameMaxX / 2;
    const int hy = LocFrameMaxY / 2;
    for (int r = 0; r <= LocFrameMaxY; ++r) {
        for (int c = 0; c <= LocFrameMaxX; ++c) {
            if (MastCubeId[r][c] < 0 || !MastCubeObject[r][c]) continue;
            const hf::Vec3 p = MastCubeObject[r][c]->WorldPosition();
            const int a = rng.Range(30, 55);
            const int b = rng.Range(30, 55);
            StatEffectSpeed[r][c] = rng.Range(10.0f, 30.0f);
            StatEffectPos[r][c] = {c < hx ? p.x - a : p.x + a, r < hy ? p.y - b : p.y + b, p.z};
        }
    }
}

void PlayScript::UpdateStatSpecialEffectsD1(float dtime) {
    if (StatEffectAllTime <= 0) return;
    StatEffectAllTime -= dtime;
    switch (StatEffectStatus) {
        case kStartArmed:
            StatEffectStatus = kRising;
            StatEffectAllTime = kRiseTime;
            break;
        case kRising:
            RiseToRest(dtime);
            break;
        case kFinalArmed:
            StatEffectStatus = kFinalWait;
            StatEffectAllTime = kBeforeRemoval;
            break;
        case kFinalWait:
            if (StatEffectAllTime > 0) break;
            RemoveAllFrame();
            RemoveAllExtFrame();
            StatEffectAllTime = kAfterRemoval;
            StatEffectStatus = kDrawTargets;
            break;
        case kDrawTargets:
            SetFinalSpecialEffectsD1();
            StatEffectAllTime = kBurstTime;
            StatEffectStatus = kBursting;
            break;
        case kBursting:
            BurstCells(dtime);
            break;
        default:
            break;
    }
}

// Reads the rest position anew each frame, so a piece given a new one heads there.
void PlayScript::RiseToRest(float dtime) {
    for (int i = 0; i < DefMastCubeMax; ++i) {
        if (!HasCells(i) || StatEffectMastTime[i] <= 0) continue;
        hf::Object& group = *MastCubeGroupObj[i];
        StatEffectMastTime[i] -= dtime;
        group.SetWorldPosition(hf::MoveTowards(group.WorldPosition(), MastCubeGroupOrgPos[i],
                                               kRiseStepPerSpeed * StatEffectMastSpeed[i]));
        if (StatEffectMastTime[i] <= 0) group.SetWorldPosition(MastCubeGroupOrgPos[i]);
    }
}

void PlayScript::BurstCells(float dtime) {
    for (int r = 0; r <= LocFrameMaxY; ++r) {
        for (int c = 0; c <= LocFrameMaxX; ++c) {
            hf::Object* cell = MastCubeObject[r][c];
            if (MastCubeId[r][c] < 0 || !cell) continue;
            cell->SetWorldPosition(hf::MoveTowards(cell->WorldPosition(), StatEffectPos[r][c],
                                                   StatEffectSpeed[r][c] * dtime));
        }
    }
}

}  // namespace game
