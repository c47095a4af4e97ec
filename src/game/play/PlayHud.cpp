// The play HUD and the GUI pass: the way back (the Escape key or the HUD's
// back button), touch dispatch and the landing ghost, the play clock, and the
// level, best-time and hint labels.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/frontend/SceneObjects.h"
#include "game/play/PlayScript.h"
#include "game/records/RecordValues.h"
#include "platform/core/Engine.h"
#include "platform/scene/Object.h"

namespace game {
namespace {

constexpr const char* kCanvas = "UiPanel/MenuPanel/Canvas";
constexpr float kShiftReferenceHeight = -2436;  // a screen this high moves the HUD 134 px down
constexpr float kShiftPixels = 134;
constexpr float kClockCap = 6000;  // seconds: the clock keeps its last value below this
constexpr float kRecordShownFrom = 1;
constexpr double kLongestShownMs = records::kLongestShownTime * 1000.0;

std::string CanvasPath(const char* child) { return std::string(kCanvas) + "/" + child; }

}  // namespace

void PlayScript::BindHud() {
    hf::Object& canvas = RequiredObject(*this, kCanvas);
    canvas.SetActive(false);
    GetEngine().GetLog().Write("InitMenuPanel ");
    if (screenRatio_ < kNarrowBelow) ShiftHudDown(canvas);
    canvas.SetActive(true);
    hud_.level = &RequiredText(*this, CanvasPath("LevelText"));
    hud_.clock = &RequiredText(*this, CanvasPath("TimeText"));
    hud_.best = &RequiredText(*this, CanvasPath("BestText"));
    hud_.bestCaption = &RequiredObject(*this, CanvasPath("BestLabel"));
    hud_.level->text = hud_.clock->text = hud_.best->text = "";
    hint_.button = &RequiredObject(*this, CanvasPath("PbHint"));
    hint_.label = &RequiredText(*this, CanvasPath("PbHint/Text"));
    hint_.label->text = "";
}

// Tall screens move every HUD element down by a share of the screen height (screen pixels).
void PlayScript::ShiftHudDown(hf::Object& canvas) {
    const float h = static_cast<float>(GetEngine().ScreenHeight());
    for (int i = 0; i < canvas.ChildCount(); ++i) {
        hf::Object& child = *canvas.Child(i);
        const hf::Vec3 p = child.WorldPosition();
        child.SetWorldPosition({p.x, p.y + (h / kShiftReferenceHeight) * kShiftPixels, p.z});
    }
}

// Runs several times a frame; every pass of one frame gives the same labels.
void PlayScript::OnGui() {
    hf::Engine& engine = GetEngine();
    if (engine.GetInput().EscapeDown()) {
        OnButtonBack();
        return;
    }
    if (completion.registered)
        HandlePanelTouch();
    else
        HandleTouch();
    ShowLandingGhost();
    if (!clock.running) clock.startedAt = static_cast<float>(engine.Time());
    hud_.clock->text = ClockText();
    ShowLevelAndBest();
    ShowHintCount();
}

// Back to level selection (the menu from the daily puzzle), as Escape goes: no
// record is written, nothing else changes.
void PlayScript::OnButtonBack() { GetEngine().LoadScene(WayHome()); }

// Only the clock moves on its own while a level is played and no effect,
// hint or step is under way; it shows milliseconds rounded to whole seconds,
// and is asked a little early.
double PlayScript::SecondsUntilChange() const {
    if (step_ != PlayStep::Playing || completion.boardFull || completion.registered ||
        effects_.timeLeft > 0 || hint_.timeLeft > 0 || stepWait_ >= 0)
        return 0;
    double shown = GetEngine().Time() - clock.startedAt + 0.0005;
    if (shown >= kClockCap) return kNoChange;
    return std::max(0.0, std::floor(shown) + 1 - shown - 0.01);
}

// Frozen once the level is complete; capped below kClockCap seconds.
std::string PlayScript::ClockText() {
    if (completion.registered) return clock.shown;
    float t = static_cast<float>(GetEngine().Time() - clock.startedAt);
    if (t < kClockCap)
        clock.elapsed = t;
    else
        t = clock.elapsed;
    clock.shown = FormatClock(t);
    return clock.shown;
}

void PlayScript::ShowLevelAndBest() {
    const std::string best =
        levelRecords_.bestTime >= kRecordShownFrom ? FormatClock(levelRecords_.bestTime) : "";
    hud_.level->text = PlaysDaily()
                           ? DailyLabel()
                           : (difficulty_ == 0 ? "E:" : "H:") + std::to_string(levelIndex_ + 1);
    hud_.best->text = best;
    hud_.bestCaption->SetActive(!best.empty());  // no caption without a time beside it
}

// Rounded to the millisecond, halves away from zero, before minutes and seconds are split.
std::string PlayScript::FormatClock(float seconds) {
    double ms = std::round(static_cast<double>(seconds) * 1000.0);
    if (!(ms >= 0)) ms = 0;
    if (ms > kLongestShownMs) ms = kLongestShownMs;
    const long long total = static_cast<long long>(ms);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60000, total / 1000 % 60);
    return text;
}

}  // namespace game
