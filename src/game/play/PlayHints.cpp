// Hints: the button makes the solution place and the tray outline of the first
// unplaced piece blink for ten seconds, while a halo behind the piece in the
// tray flashes with the blink and is gone between flashes; each play grants a few.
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
constexpr const char* kHaloSprite = "SpriteCubes/Hex/cube_halo";
constexpr float kHaloZ = -0.05f;  // over the tray outline (0), under the piece's cells

}  // namespace

bool PlayScript::OnButtonHint() {
    if (GameOverType == kGameOverDone || HintTime > 0 || HintCount < 1 || !StartRunFlag ||
        KeyBusyTime > 0 || StartWaitTime < kNoHintBefore)
        return false;
    const int piece = UnplacedPieceToHint();
    if (piece < 0) return false;
    HintShowCubeIdx = piece;
    HintTime = kHintLength;
    --HintCount;
    KeyBusyTime = kHintButtonLock;
    GetEngine().GetAudio().Play(sounds::kHint);
    PlaceHintHalo();
    return true;
}

// The halo's cells, each the size of a tray cell; its image reaches past the cell.
void PlayScript::CreateHintHalo() {
    HintHaloCells = CreateSpareCells("HintHalo", Layout.TrayScale().x * 0.6f);
    const hf::Sprite& sprite = GetEngine().GetResources().LoadSprite(kHaloSprite);
    for (hf::Object* cell : HintHaloCells) cell->SetSprite(sprite);
}

// Behind the hinted piece, which rests on its tray outline while the hint runs; unlit.
void PlayScript::PlaceHintHalo() {
    const hf::Object& outline = *ExtFrameGroupObj[HintShowCubeIdx];
    for (int i = 0; i < outline.ChildCount() && i < static_cast<int>(HintHaloCells.size()); ++i) {
        const hf::Vec3 w = outline.Child(i)->WorldPosition();
        HintHaloCells[static_cast<size_t>(i)]->SetWorldPosition({w.x, w.y, kHaloZ});
    }
    LightHintHalo(false);
}

// Lit, one halo cell behind each cell of the hinted piece's outline; unlit, none.
void PlayScript::LightHintHalo(bool lit) {
    const int used = ExtFrameGroupObj[HintShowCubeIdx]->ChildCount();
    for (size_t i = 0; i < HintHaloCells.size(); ++i)
        HintHaloCells[i]->SetActive(lit && static_cast<int>(i) < used);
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
    LightHintHalo(rem == kHighlight);
}

// The button hides for good once no hint is left.
void PlayScript::ShowHintValue() {
    if (HintCount == HintCounto) return;
    HintCounto = HintCount;
    HintCountText->text = std::to_string(HintCount);
    if (HintCount == 0) PbHintObject->SetActive(false);
}

}  // namespace game
