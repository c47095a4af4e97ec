/*
 * Turns script text into a list of commands, or stops at the first bad line with a message naming
 * the file and line. ParseScript cuts lines into tokens, and ReadCommand matches the first against
 * the built-in table, then the game's own commands. Built-in arguments are read by the kinds their
 * table row lists, each appended to the command's words, numbers or points or set as its phase or
 * seed. The helpers return the problem as a string, where empty means success.
 */
#include "platform/runner/ScriptReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "platform/text/Numbers.h"

namespace hf {

namespace {

// What an argument may hold. Kinds without a case of their own in ReadArg are numbers and need a
// rule in RuleFor.
enum class Arg {
    Word,
    ScreenSide,
    Seed,
    FrameCount,
    StepCount,
    GuiPasses,
    FrameTime,
    Seconds,
    Point,
    Phase,
    Key
};

// One row of the table. The first `required` of `total` arguments must be present; slots of `args`
// past `total` are filler that ReadBuiltIn does not read.
struct CommandForm {
    std::string_view name;
    ScriptOp op;
    std::string_view usage;
    std::array<Arg, 3> args;
    int required, total;
};

// The counts are of arguments, not tokens: "touch began 10 20" has two, a phase and a point.
constexpr CommandForm kCommandForms[] = {
    {"screen", ScriptOp::Screen, "screen W H", {Arg::ScreenSide, Arg::ScreenSide}, 2, 2},
    {"language", ScriptOp::Language, "language NAME", {Arg::Word}, 1, 1},
    {"data", ScriptOp::Data, "data DIR", {Arg::Word}, 1, 1},
    {"seed", ScriptOp::Seed, "seed N", {Arg::Seed}, 1, 1},
    {"dt", ScriptOp::Dt, "dt SECONDS", {Arg::FrameTime}, 1, 1},
    {"gui", ScriptOp::Gui, "gui N", {Arg::GuiPasses}, 1, 1},
    {"frame", ScriptOp::Frame, "frame [N]", {Arg::FrameCount}, 0, 1},
    {"wait", ScriptOp::Wait, "wait SECONDS", {Arg::Seconds}, 1, 1},
    {"touch", ScriptOp::Touch, "touch PHASE X Y", {Arg::Phase, Arg::Point}, 2, 2},
    {"touch2", ScriptOp::Touch2, "touch2 PHASE X Y", {Arg::Phase, Arg::Point}, 2, 2},
    {"key", ScriptOp::Key, "key escape", {Arg::Key}, 1, 1},
    {"click", ScriptOp::Click, "click X Y", {Arg::Point}, 1, 1},
    {"tap", ScriptOp::Tap, "tap X Y", {Arg::Point}, 1, 1},
    {"drag",
     ScriptOp::Drag,
     "drag X1 Y1 X2 Y2 [STEPS]",
     {Arg::Point, Arg::Point, Arg::StepCount},
     2,
     3},
    {"dump", ScriptOp::Dump, "dump PATH", {Arg::Word}, 1, 1},
    {"pref", ScriptOp::Pref, "pref KEY", {Arg::Word}, 1, 1},
    {"scene", ScriptOp::Scene, "scene", {}, 0, 0},
};

const CommandForm* FindCommandForm(std::string_view name) {
    for (const CommandForm& s : kCommandForms)
        if (s.name == name) return &s;
    return nullptr;
}

using Tokens = std::span<const std::string_view>;

// The tokens are views into `line`. A '#' starts a comment only where a token would begin, so
// "a#b" stays one token. Counting '\r' as a blank lets files with Windows line ends read the same.
std::vector<std::string_view> Tokenise(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r\v\f";
    std::vector<std::string_view> tokens;
    size_t at = line.find_first_not_of(kBlanks);
    while (at != std::string_view::npos && line[at] != '#') {
        size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
        tokens.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(kBlanks, end);
    }
    return tokens;
}

std::string Quoted(std::string_view s) {
    std::string quoted(1, '\'');
    quoted.append(s);
    return quoted + '\'';
}

// The finite test matters for NaN: it compares false with both bounds, so it would pass the range
// check in ReadNumber.
bool ReadFinite(std::string_view s, double& value) {
    return ParseFloat(s, value) && std::isfinite(value);
}

// `min` and `max` are both allowed values; `what` completes the message after "bad ".
struct NumberRule {
    bool whole;
    double min, max;
    std::string what;
};

// Closes the bracket that the callers' text opens.
std::string UpToADayOfFrames() {
    return std::to_string(kMostFramesPerCommand) + ", a day at 60 frames a second)";
}

NumberRule RuleFor(Arg kind) {
    switch (kind) {
        case Arg::ScreenSide:
            return {true, 1, 16384, "screen size (a whole number from 1 to 16384)"};
        case Arg::FrameCount:
            return {true, 0, kMostFramesPerCommand,
                    "frame count (a whole number from 0 to " + UpToADayOfFrames()};
        case Arg::StepCount:
            return {true, 1, kMostFramesPerCommand,
                    "step count (a whole number from 1 to " + UpToADayOfFrames()};
        case Arg::GuiPasses:
            return {true, 1, kMostGuiPasses,
                    "pass count (a whole number from 1 to " + std::to_string(kMostGuiPasses) + ")"};
        case Arg::FrameTime:
            return {false, 1e-6, 3600, "frame time (seconds from 0.000001 to 3600)"};
        // Serves Arg::Seconds, since ReadArg deals with the remaining kinds itself.
        default:
            return {false, 0, kLongestWaitSeconds,
                    "time (seconds from 0 to " +
                        std::to_string(static_cast<int>(kLongestWaitSeconds)) + ", a day)"};
    }
}

std::string ReadNumber(Arg kind, std::string_view token, ScriptCommand& cmd) {
    NumberRule rule = RuleFor(kind);
    double value = 0;
    int64_t whole = 0;
    bool ok = rule.whole ? ParseInt(token, whole) : ReadFinite(token, value);
    if (rule.whole) value = static_cast<double>(whole);
    if (!ok || value < rule.min || value > rule.max)
        return "bad " + rule.what + ": " + Quoted(token);
    // Numbers keep argument order: "screen 800 600" leaves 800, then 600.
    cmd.numbers.push_back(value);
    return {};
}

// Screen pixels, far off any screen yet small enough for every float sum the game makes of them.
constexpr double kFarthestCoordinate = 1e6;

bool ReadCoordinate(std::string_view s, double& value) {
    return ReadFinite(s, value) && std::fabs(value) <= kFarthestCoordinate;
}

// Expects the tokens as TokensTaken counts them: one for "@path", two for a coordinate pair.
// Tokens are never empty, so reading the first character is sound.
std::string ReadPoint(Tokens t, ScriptCommand& cmd) {
    ScriptPoint point;
    if (t[0][0] == '@') {
        point.path = t[0].substr(1);
        if (point.path.empty()) return "'@' needs an object path";
    } else {
        double xy[2] = {};
        for (int i = 0; i < 2; ++i)
            if (!ReadCoordinate(t[i], xy[i]))
                return "bad coordinate (pixels from -1000000 to 1000000): " + Quoted(t[i]);
        point.xy = {static_cast<float>(xy[0]), static_cast<float>(xy[1])};
    }
    cmd.points.push_back(std::move(point));
    return {};
}

bool ReadPhase(std::string_view s, TouchPhase& phase) {
    constexpr std::pair<std::string_view, TouchPhase> kPhases[] = {
        {"began", TouchPhase::Began},
        {"moved", TouchPhase::Moved},
        {"stationary", TouchPhase::Stationary},
        {"ended", TouchPhase::Ended},
        {"cancelled", TouchPhase::Cancelled}};
    for (const auto& [name, value] : kPhases)
        if (name == s) {
            phase = value;
            return true;
        }
    return false;
}

// Reads one argument into `cmd`; returns the reason it is rejected, or empty.
std::string ReadArg(Arg kind, Tokens t, ScriptCommand& cmd) {
    switch (kind) {
        case Arg::Word:
            cmd.words.emplace_back(t[0]);
            return {};
        case Arg::Key:
            if (t[0] != "escape")
                return "unknown key " + Quoted(t[0]) + " (the only key is escape)";
            cmd.words.emplace_back(t[0]);
            return {};
        case Arg::Phase:
            if (ReadPhase(t[0], cmd.phase)) return {};
            return "unknown touch phase " + Quoted(t[0]) +
                   " (began, moved, stationary, ended or cancelled)";
        case Arg::Seed:
            if (ParseInt(t[0], cmd.seed)) return {};
            return "bad seed (a whole number, 0 or more): " + Quoted(t[0]);
        case Arg::Point:
            return ReadPoint(t, cmd);
        default:
            return ReadNumber(kind, t[0], cmd);
    }
}

// Lets the two spellings of a point mix. In "drag @a 10 20 5" the points take one token and two,
// which leaves 5 as the step count.
size_t TokensTaken(Arg kind, std::string_view first) {
    return kind == Arg::Point && first[0] != '@' ? 2 : 1;
}

std::string ReadBuiltIn(const CommandForm& form, Tokens args, ScriptCommand& cmd) {
    const std::string arity = "wrong number of arguments; usage: " + std::string(form.usage);
    size_t at = 0;
    for (int i = 0; i < form.total; ++i) {
        // Running out is an error only before the required arguments are filled. A bare "frame"
        // stops here at once and succeeds with no number stored.
        if (at == args.size()) {
            if (i < form.required) return arity;
            break;
        }
        size_t taken = TokensTaken(form.args[i], args[at]);
        // "tap 5" ends here: a coordinate pair needs two tokens and one is left. Without this
        // check subspan would reach past the end.
        if (at + taken > args.size()) return arity;
        std::string problem = ReadArg(form.args[i], args.subspan(at, taken), cmd);
        if (!problem.empty()) return problem;
        at += taken;
    }
    // Tokens left over mean too many arguments.
    if (at != args.size()) return arity;
    cmd.op = form.op;
    return {};
}

// Checks only the number of arguments and passes them on as words, unparsed. The message uses
// cmd.name, so the caller must set it first.
std::string ReadGameCommand(const GameCommandArity& arity, Tokens args, ScriptCommand& cmd) {
    int n = static_cast<int>(args.size());
    if (n < arity.minArgs || n > arity.maxArgs) {
        std::string expected = std::to_string(arity.minArgs);
        if (arity.maxArgs != arity.minArgs) expected += " to " + std::to_string(arity.maxArgs);
        return "wrong number of arguments to " + cmd.name + ": " + expected + " expected";
    }
    for (std::string_view a : args) cmd.words.emplace_back(a);
    cmd.op = ScriptOp::Game;
    return {};
}

// Needs at least one token. Built-ins are looked up first, so a game command with the same name
// would not be reached.
std::string ReadCommand(Tokens tokens, const GameCommandTable& game, ScriptCommand& cmd) {
    cmd.name = std::string(tokens[0]);
    Tokens args = tokens.subspan(1);
    if (const CommandForm* form = FindCommandForm(tokens[0])) return ReadBuiltIn(*form, args, cmd);
    auto it = game.find(tokens[0]);
    if (it != game.end()) return ReadGameCommand(it->second, args, cmd);
    return "unknown command " + Quoted(tokens[0]);
}

}  // namespace

bool IsBuiltInScriptCommand(std::string_view name) { return FindCommandForm(name) != nullptr; }

bool IsSetupOp(ScriptOp op) {
    return op == ScriptOp::Screen || op == ScriptOp::Language || op == ScriptOp::Data ||
           op == ScriptOp::Seed;
}

// Defined by exclusion: an op added to ScriptOp counts as needing the engine unless it is listed
// here or in IsSetupOp.
bool NeedsEngine(ScriptOp op) {
    return !IsSetupOp(op) && op != ScriptOp::Dt && op != ScriptOp::Gui;
}

// Appends to `out` without clearing it. On failure the commands before the bad line stay there;
// `error` is written only then.
bool ParseScript(std::string_view text, const std::string& fileName, const GameCommandTable& game,
                 std::vector<ScriptCommand>& out, std::string& error) {
    int lineNumber = 0;
    // In "seed 1\nframe", 12 characters long, `start` goes 0, 7, 13 and the loop ends. The <=
    // admits an empty last line, and counting in the loop header keeps blank and comment lines in
    // the line numbers.
    for (size_t start = 0; start <= text.size(); ++lineNumber) {
        size_t end = std::min(text.find('\n', start), text.size());
        std::vector<std::string_view> tokens = Tokenise(text.substr(start, end - start));
        start = end + 1;
        if (tokens.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNumber + 1;
        std::string problem = ReadCommand(tokens, game, cmd);
        if (!problem.empty()) {
            error = fileName + ":" + std::to_string(cmd.line) + ": " + problem;
            return false;
        }
        out.push_back(std::move(cmd));
    }
    return true;
}

}  // namespace hf
