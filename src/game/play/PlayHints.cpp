// Hints: the button makes the solution place and the tray outline of the first
// unplaced piece blink for ten seconds, while a halo behind the piece in the
// tray flashes with the blink and is gone between flashes; each play grants a few.
#include <cmath>

#include "game/play/PlayScript.h"
#include "game/sound/GameSounds.h"
#include "platform/core/Engine.h"
#include "platform/scene/Components.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr float kHintLength = 10;
constexpr float kHintButtonLock = 3.75f;
constexpr float kNoHintBefore = 3;  // seconds of play
constexpr double kBlinkPeriod = 0.3;
constexpr double kLitUpTo = 0.15f;  // the single-precision 0.15, widened
constexpr const char* kHaloSprite = "SpriteCubes/Hex/cube_halo";
constexpr float kHaloZ = -0.05f;  // over the tray outline (0), under the piece's cells

}  // namespace

bool PlayScript::OnButtonHint() {
    if (completion.registered || hint_.timeLeft > 0 || hint_.left < 1 || !clock.running ||
        buttonLock_ > 0 || clock.sinceStartUp < kNoHintBefore)
        return false;
    const int k = UnplacedPieceToHint();
    if (k < 0) return false;
    hint_.piece = k;
    hint_.timeLeft = kHintLength;
    --hint_.left;
    buttonLock_ = kHintButtonLock;
    GetEngine().GetAudio().Play(sounds::kHint);
    PlaceHintHalo();
    return true;
}

// The halo's cells, each the size of a tray cell; its image reaches past the cell.
void PlayScript::CreateHintHalo() {
    hint_.halo = CreateSpareCells("HintHalo", layout_.TrayScale().x * 0.6f);
    const hf::Sprite& sprite = GetEngine().GetResources().LoadSprite(kHaloSprite);
    for (hf::Object* cell : hint_.halo) cell->SetSprite(sprite);
}

// Behind the hinted piece, which rests on its tray outline while the hint runs; unlit.
void PlayScript::PlaceHintHalo() {
    const PieceView& view = pieces[hint_.piece].view;
    for (int i = 0; i < view.OutlineCellCount() && i < static_cast<int>(hint_.halo.size()); ++i) {
        const hf::Vec3 w = view.OutlineCell(i).WorldPosition();
        hint_.halo[static_cast<size_t>(i)]->SetWorldPosition({w.x, w.y, kHaloZ});
    }
    LightHintHalo(false);
}

// Lit, one halo cell behind each cell of the hinted piece's outline; unlit, none.
void PlayScript::LightHintHalo(bool lit) {
    const int used = pieces[hint_.piece].view.OutlineCellCount();
    for (size_t i = 0; i < hint_.halo.size(); ++i)
        hint_.halo[i]->SetActive(lit && static_cast<int>(i) < used);
}

// The lowest slot holding a piece that is not on the board; -1 when there is none.
int PlayScript::UnplacedPieceToHint() const {
    for (int k = 0; k < kSlots; ++k)
        if (pieces[k].view.HasCells() && !pieces[k].placed) return k;
    return -1;
}

// Lit while the remainder of the hint time by the period lies in (0, 0.15];
// the looks change only when the phase differs from the one last applied.
void PlayScript::UpdateHint(float dt) {
    if (hint_.timeLeft <= 0) return;
    hint_.timeLeft -= dt;
    if (hint_.timeLeft <= 0) {
        hint_.normalShown = true;
        ShowHint(false);
        return;
    }
    const double r = std::fmod(static_cast<double>(hint_.timeLeft), kBlinkPeriod);
    if (r <= kLitUpTo) {
        if (!hint_.normalShown) return;
        hint_.normalShown = false;
        ShowHint(true);
    } else if (!hint_.normalShown) {
        hint_.normalShown = true;
        ShowHint(false);
    }
}

void PlayScript::ShowHint(bool lit) {
    LightSolutionPlace(hint_.piece, lit);
    LightTrayOutline(hint_.piece, lit);
    LightHintHalo(lit);
}

// The button hides for good once no hint is left.
void PlayScript::ShowHintCount() {
    if (hint_.left == hint_.labelShows) return;
    hint_.labelShows = hint_.left;
    hint_.label->text = std::to_string(hint_.left);
    if (hint_.left == 0) hint_.button->SetActive(false);
}

}  // namespace game
