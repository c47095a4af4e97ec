// The start and completion effects on one small state machine: at the start
// the pieces rise into their tray places; at completion the board and tray
// outlines vanish and every piece cell flies outwards by quadrant, to a flourish.
#include "game/play/PlayScript.h"
#include "game/sound/GameSounds.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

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

// Every piece starts below its tray place, by 15.1 to 18.1 units.
void PlayScript::ArmStartEffect() {
    hf::Random& rng = GetEngine().Rng();
    for (int k = 0; k < kSlots; ++k) {
        PieceView& view = pieces[k].view;
        if (!view.HasCells()) continue;
        const float u = rng.Range(0.0f, 3.0f);
        const hf::Vec3 p = view.Position();
        view.MoveTo({p.x, p.y - (u + kBelowRest), p.z});
        effects_.riseTime[k] = kPieceRiseTime;
        effects_.riseSpeed[k] = 21 + rng.Range(0.0f, 5.0f);
    }
    effects_.step = EffectStep::StartArmed;
    effects_.timeLeft = kStartArmedTime;
}

void PlayScript::ArmFinalEffect() {
    GetEngine().GetLog().Write("SetFinalSpecialEffects 2");
    GetEngine().GetAudio().Play(sounds::kFlourish);
    effects_.step = EffectStep::FinalArmed;
    effects_.timeLeft = kFinalArmedTime;
}

// Cells left of the middle column fly left, the others right; cells below the
// middle row fly down, the others up. Random draws per cell: a, b, then s.
void PlayScript::DrawFlightTargets() {
    hf::Random& rng = GetEngine().Rng();
    const int hx = level_.width / 2;
    const int hy = level_.height / 2;
    for (int r = 0; r <= level_.height; ++r) {
        for (int c = 0; c <= level_.width; ++c) {
            if (level_.solutionPiece[r][c] < 0 || !pieceCells_[r][c]) continue;
            const hf::Vec3 p = pieceCells_[r][c]->WorldPosition();
            const int a = rng.Range(30, 55);
            const int b = rng.Range(30, 55);
            effects_.flightSpeed[r][c] = rng.Range(10.0f, 30.0f);
            effects_.flightTarget[r][c] = {c < hx ? p.x - a : p.x + a, r < hy ? p.y - b : p.y + b,
                                           p.z};
        }
    }
}

// Rising and Bursting have no exit of their own: the machine idles when their time runs out.
void PlayScript::UpdateEffects(float dt) {
    if (effects_.timeLeft <= 0) return;
    effects_.timeLeft -= dt;
    switch (effects_.step) {
        case EffectStep::StartArmed:
            effects_.step = EffectStep::Rising;
            effects_.timeLeft = kRiseTime;
            break;
        case EffectStep::Rising:
            RiseToRest(dt);
            break;
        case EffectStep::Idle:
            break;
        default:
            UpdateFinalEffect(dt);
    }
}

void PlayScript::UpdateFinalEffect(float dt) {
    switch (effects_.step) {
        case EffectStep::FinalArmed:
            effects_.step = EffectStep::FinalWait;
            effects_.timeLeft = kBeforeRemoval;
            break;
        case EffectStep::FinalWait:
            if (effects_.timeLeft > 0) break;
            RemoveBoardCells();
            RemoveTrayOutlines();
            effects_.timeLeft = kAfterRemoval;
            effects_.step = EffectStep::DrawTargets;
            break;
        case EffectStep::DrawTargets:
            DrawFlightTargets();
            effects_.timeLeft = kBurstTime;
            effects_.step = EffectStep::Bursting;
            break;
        default:
            BurstCells(dt);
    }
}

// Reads the rest position anew each frame, so a piece given a new one heads there.
void PlayScript::RiseToRest(float dt) {
    for (int k = 0; k < kSlots; ++k) {
        Piece& piece = pieces[k];
        if (!piece.view.HasCells() || effects_.riseTime[k] <= 0) continue;
        effects_.riseTime[k] -= dt;
        piece.view.MoveTo(hf::MoveTowards(piece.view.Position(), piece.returnPlace,
                                          kRiseStepPerSpeed * effects_.riseSpeed[k]));
        if (effects_.riseTime[k] <= 0) piece.view.MoveTo(piece.returnPlace);
    }
}

void PlayScript::BurstCells(float dt) {
    for (int r = 0; r <= level_.height; ++r) {
        for (int c = 0; c <= level_.width; ++c) {
            hf::Object* cell = pieceCells_[r][c];
            if (level_.solutionPiece[r][c] < 0 || !cell) continue;
            cell->SetWorldPosition(hf::MoveTowards(cell->WorldPosition(),
                                                   effects_.flightTarget[r][c],
                                                   effects_.flightSpeed[r][c] * dt));
        }
    }
}

}  // namespace game
