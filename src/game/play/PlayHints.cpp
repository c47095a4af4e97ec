// Hints: the button makes the solution place and the tray outline of the first
// unplaced piece blink for ten seconds; each play grants a few.
#include <cmath>

#include "game/play/PlayScript.h"
#include "game/sound/GameSounds.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Object.h"

namespace game {
namespace {

constexpr float kHintLength = 10;
constexpr float kHintButtonLock = 3.75f;
constexpr float kNoHintBefore = 3;  // seconds of play
constexpr double kBlinkPeriod = 0.3;
constexpr double kLitUpTo = 0.15f;  // the single-precision 0.15, widened
constexpr int kHighlight = -1;
constexpr int kNormal = 0;

}  // namespace

void PlayScript::OnButtonHint() {
    if (GameOverType == kGameOverDone || HintTime > 0 || HintCount < 1 || !StartRunFlag ||
        KeyBusyTime > 0 || StartWaitTime < kNoHintBefore)
        return;
    const int piece = UnplacedPieceToHint();
    if (piece < 0) return;
    HintShowCubeIdx = piece;
    HintTime = kHintLength;
    --HintCount;
    KeyBusyTime = kHintButtonLock;
    GetEngine().GetAudio().Play(sounds::kHint);
}

// The lowest slot holding a piece that is not on the board; -1 when there is none.
int PlayScript::UnplacedPieceToHint() const {
    for (int k = 0; k < DefMastCubeMax; ++k)
        if (HasCells(k) && !MastCubeFixedFlag[k]) return k;
    return -1;
}

// Lit while the remainder of the hint time by the period lies in (0, 0.15];
// the sprites change only when the phase differs from the one last applied.
void PlayScript::UpdateHintProc(float dtime) {
    if (HintTime <= 0) return;
    HintTime -= dtime;
    if (HintTime <= 0) {
        HintShowFlag = true;
        ShowHint(kNormal);
        return;
    }
    const double r = std::fmod(static_cast<double>(HintTime), kBlinkPeriod);
    if (r <= kLitUpTo) {
        if (!HintShowFlag) return;
        HintShowFlag = false;
        ShowHint(kHighlight);
    } else if (!HintShowFlag) {
        HintShowFlag = true;
        ShowHint(kNormal);
    }
}

void PlayScript::ShowHint(int rem) {
    ChangeFrameMaterials(HintShowCubeIdx, rem);
    ChangeExtFrameMaterials(HintShowCubeIdx, rem);
}

// The button hides for good once no hint is left.
void PlayScript::ShowHintValue() {
    if (HintCount == HintCounto) return;
    HintCounto = HintCount;
    HintCountText->text = std::to_string(HintCount);
    if (HintCount == 0) PbHintObject->SetActive(false);
}

}  // namespace game
