// The scenario script reader: turns script text into commands, checking every
// name, argument count and number, without running anything. The runner
// (ScriptRunner.h) executes what it returns.
//
// One command a line; blank lines are skipped and a token that begins with "#"
// starts a comment to the end of the line. A point "X Y" is in screen pixels,
// each from -1000000 to 1000000; wherever one stands, "@PATH" may stand
// instead; the reader keeps the path, the runner resolves it.
//
// No one command runs for long: "frame" and a drag's STEPS count at most
// kMostFramesPerCommand frames, "wait" at most kLongestWaitSeconds (the runner
// also holds a wait to kMostFramesPerCommand frames at the frame time it
// meets), and "gui" at most kMostGuiPasses passes a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace hf {

inline constexpr int kMostFramesPerCommand = 24 * 60 * 60 * 60;  // a day at 60 frames a second
inline constexpr double kLongestWaitSeconds = 24 * 60 * 60;      // a day
inline constexpr int kMostGuiPasses = 100;

enum class ScriptOp {
    Screen,
    Language,
    Data,
    Seed,  // setup: before the game starts
    Dt,
    Gui,
    Frame,
    Wait,
    Touch,
    Touch2,
    Key,
    Click,
    Tap,
    Drag,
    Dump,
    Pref,
    Scene,
    Game  // a command the game added
};

struct ScriptPoint {
    std::string path;  // non-empty for "@PATH"
    Vec2 xy;           // when path is empty
};

struct ScriptCommand {
    int line = 0;
    ScriptOp op = ScriptOp::Game;
    std::string name;
    std::vector<std::string> words;   // language, data, key, dump, pref; a game command's arguments
    std::vector<double> numbers;      // screen, dt, gui, frame, wait, drag steps: in order
    std::vector<ScriptPoint> points;  // touch, touch2, click, tap, drag: in order
    TouchPhase phase = TouchPhase::Began;
    uint64_t seed = 0;
};

// The argument counts of the commands a game adds; their arguments are plain words.
struct GameCommandArity {
    int minArgs = 0, maxArgs = 0;
};
using GameCommandTable = std::map<std::string, GameCommandArity, std::less<>>;

bool IsBuiltInScriptCommand(std::string_view name);
// Setup commands configure the engine before it is created.
bool IsSetupOp(ScriptOp op);
// Commands that run on the engine (it is created and booted by the first of them).
bool NeedsEngine(ScriptOp op);

// Parses a whole script; on failure returns false with `error` as "FILE:LINE: message".
bool ParseScript(std::string_view text, const std::string& fileName, const GameCommandTable& game,
                 std::vector<ScriptCommand>& out, std::string& error);

}  // namespace hf
