/*
 * Turns a script's text into game input and frames on a headless engine, and its events into
 * output lines. Both entry points read the text whole, then RunText parses it, checks it and
 * executes the commands in order until one fails or the game quits. Execute either stores a
 * setting or, starting the engine if there is none yet, acts on the running game. Engine, settings
 * and command tables belong to the runner and outlast a run, while the output stream is held only
 * during one. Errors travel up as strings, an empty one meaning success, and get their file and
 * line in RunText.
 */
#include "platform/runner/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/ads/Sdk.h"
#include "platform/core/Error.h"
#include "platform/math/CameraMath.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/runner/ScriptDump.h"

namespace hf {

namespace {

// Makes a folder with a unique name. mkdtemp overwrites the six X's in place, so the pattern has
// to be a writable string, and afterwards it holds the real path.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hexfill-run-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        HF_FATAL("cannot create a temporary data folder " + pattern + ": " + std::strerror(errno));
    return pattern;
}

std::string AtLine(const std::string& fileName, int line, const std::string& message) {
    return fileName + ":" + std::to_string(line) + ": " + message;
}

// The frames that make up `seconds` of game time at frame time `dt`. The
// tolerance keeps "wait 1.4" at two frames of "dt 0.7" despite float rounding.
double FramesOfWait(double seconds, float dt) {
    // 0.7 as a float is slightly below 0.7, so 1.4 / 0.7 comes out just above 2 and a bare ceil
    // would give 3. Any real remainder still rounds up: 0.01 s at 1/60 is 0.6, so one frame. A
    // wait of 0 gives 0 frames.
    return std::max(0.0, std::ceil(seconds / static_cast<double>(dt) - 1e-6));
}

// Clears the runner's output stream when a run ends, however it ends.
class OutputScope {
public:
    // Holds a reference to the runner's own pointer, so that the destructor can null it on each
    // way out of RunText, exceptions included.
    OutputScope(std::ostream*& slot, std::ostream& out) : slot_(slot) { slot_ = &out; }
    ~OutputScope() { slot_ = nullptr; }

private:
    std::ostream*& slot_;
};

}  // namespace

// The screenshot command is registered like a game's own, so it is parsed by arity and run through
// RunGameCommand.
ScriptRunner::ScriptRunner(Options options) : options_(std::move(options)) {
    AddCommand("screenshot", 1, 1, [](Engine& engine, const std::vector<std::string>& args) {
        // Uses the draw list of the last frame and runs no frame itself, so input queued just
        // before does not show in the picture.
        std::string error = WriteScreenshot(engine.LastDrawList(), engine.Files(), args[0]);
        return error.empty() ? error : "screenshot: " + error;
    });
}

// The ad layer was attached to this engine, so it is detached while the engine still exists.
ScriptRunner::~ScriptRunner() {
    if (engine_) ads::Sdk::Instance().Detach();
    engine_.reset();  // its log and store files closed before their folder goes
    std::error_code ignored;
    // Only the folder made by DataDir is deleted, never one named by the script or the options.
    // The error code overload keeps a failed removal from throwing out of the destructor.
    if (!scratchDataDir_.empty()) std::filesystem::remove_all(scratchDataDir_, ignored);
}

// Fills both tables under the same name: the parser checks against arities_, and RunGameCommand
// looks up commands_ without testing for a miss. Adding a name again replaces both entries.
void ScriptRunner::AddCommand(std::string name, int minArgs, int maxArgs, Command fn) {
    if (IsBuiltInScriptCommand(name)) HF_FATAL("runner command '" + name + "' is built in");
    // Copies the name, because the next line moves it away.
    arities_[name] = {minArgs, maxArgs};
    commands_[std::move(name)] = std::move(fn);
}

int ScriptRunner::RunFile(const std::string& file, std::ostream& out, std::ostream& err) {
    if (file == "-") return Run(std::cin, "stdin", out, err);
    std::string text;
    if (PosixFiles().ReadFile(file, text, kMaxScriptBytes) != 0) {
        err << file << ": cannot read the script: "
            << (errno == EFBIG ? "larger than " + std::to_string(kMaxScriptBytes) + " bytes"
                               : FileErrorText(errno))
            << '\n';
        return kExitScriptError;
    }
    return RunText(text, file, out, err);
}

int ScriptRunner::Run(std::istream& in, const std::string& fileName, std::ostream& out,
                      std::ostream& err) {
    // One byte more than allowed, so that an oversized script can be told from one that just fits:
    // 4194304 bytes pass, 4194305 are refused.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read is the normal case here; gcount tells how much arrived, and the zero padding
    // behind it is cut off.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        err << fileName << ": cannot read the script: larger than "
            << std::to_string(kMaxScriptBytes) << " bytes\n";
        return kExitScriptError;
    }
    return RunText(text, fileName, out, err);
}

// Shared end of Run and RunFile. The checks stop at the first failure, and since they come before
// the loop, a mistake on the last line keeps the first command from running.
int ScriptRunner::RunText(const std::string& text, const std::string& fileName, std::ostream& out,
                          std::ostream& err) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ParseScript(text, fileName, arities_, commands, error) ||
        !(error = CheckSetupOrder(commands, fileName)).empty() ||
        !(error = CheckWaitLengths(commands, fileName)).empty()) {
        err << error << '\n';
        return kExitScriptError;
    }
    OutputScope scope(out_, out);
    for (const ScriptCommand& cmd : commands) {
        error = Execute(cmd);
        // Flushed after each command, so that its lines are out before an error is written to the
        // other stream.
        out.flush();
        if (!error.empty()) {
            err << AtLine(fileName, cmd.line, error) << '\n';
            return kExitScriptError;
        }
        // Tested after the error, so a command that fails and also quits the game reports the
        // script error. Commands left after a quit are skipped.
        if (engine_ && engine_->QuitRequested()) return kExitQuit;
    }
    return kExitDone;
}

std::string ScriptRunner::CheckSetupOrder(const std::vector<ScriptCommand>& commands,
                                          const std::string& fileName) const {
    // A game started by an earlier run counts as started, so a second script cannot hold setup
    // commands at all.
    bool started = engine_ != nullptr;
    for (const ScriptCommand& cmd : commands) {
        if (started && IsSetupOp(cmd.op))
            return AtLine(fileName, cmd.line,
                          "'" + cmd.name + "' must come before the first frame");
        // Updated after the test, so the command that starts the engine affects only those behind
        // it: "seed 3" then "frame" passes, the reverse is refused at the seed line.
        started = started || NeedsEngine(cmd.op);
    }
    return {};
}

// A wait's frames depend on the frame time in force when it runs, set by this
// script or an earlier one.
std::string ScriptRunner::CheckWaitLengths(const std::vector<ScriptCommand>& commands,
                                           const std::string& fileName) const {
    // A local copy follows the dt commands through the script, leaving dt_ as it is until they are
    // executed.
    float dt = dt_;
    for (const ScriptCommand& cmd : commands) {
        // Narrowed to float just as Configure does, so the frames counted here match those Wait
        // will run.
        if (cmd.op == ScriptOp::Dt) dt = static_cast<float>(cmd.numbers[0]);
        if (cmd.op != ScriptOp::Wait) continue;
        double frames = FramesOfWait(cmd.numbers[0], dt);
        // For example, 86400 seconds at "dt 0.01" is about 8.6 million frames, above the limit of
        // 5184000, while at 1/60 it just fits.
        if (frames > kMostFramesPerCommand)
            return AtLine(fileName, cmd.line,
                          "this wait is " + std::to_string(static_cast<uint64_t>(frames)) +
                              " frames at the frame time in force; one command runs at most " +
                              std::to_string(kMostFramesPerCommand) +
                              " (a day at 60 frames a second)");
    }
    return {};
}

// Runs one command and returns its error, or an empty string. A new engine command needs its own
// case: the default looks the name up among the added commands, where AddCommand admits no
// built-in name.
std::string ScriptRunner::Execute(const ScriptCommand& cmd) {
    if (!NeedsEngine(cmd.op)) {
        Configure(cmd);
        return {};
    }
    // Created this late so that the settings gathered by Configure are in place when the engine
    // takes them.
    if (!engine_) StartEngine();
    switch (cmd.op) {
        case ScriptOp::Frame:
            RunFrames(cmd.numbers.empty() ? 1 : static_cast<uint64_t>(cmd.numbers[0]));
            return {};
        case ScriptOp::Wait:
            Wait(cmd.numbers[0]);
            return {};
        case ScriptOp::Touch:
            return Touch(cmd, 0);
        case ScriptOp::Touch2:
            return Touch(cmd, 1);
        case ScriptOp::Key:
            Push(InputEvent::Kind::EscapeDown, 0, {});
            return {};
        case ScriptOp::Click:
        case ScriptOp::Tap:
            return Tap(cmd);
        case ScriptOp::Drag:
            return Drag(cmd);
        case ScriptOp::Dump:
            PrintDump(cmd.words[0]);
            return {};
        case ScriptOp::Pref:
            PrintPref(cmd.words[0]);
            return {};
        case ScriptOp::Scene:
            Print("scene: " + engine_->CurrentScene().Name());
            return {};
        default:
            return RunGameCommand(cmd);
    }
}

// Mostly stores values for StartEngine to read. The frame time is read anew for each frame, so a
// change applies from the next one.
void ScriptRunner::Configure(const ScriptCommand& cmd) {
    switch (cmd.op) {
        case ScriptOp::Screen:
            screen_ = {static_cast<int>(cmd.numbers[0]), static_cast<int>(cmd.numbers[1])};
            break;
        case ScriptOp::Language:
            language_ = cmd.words[0];
            break;
        case ScriptOp::Data:
            dataDir_ = cmd.words[0];
            break;
        case ScriptOp::Seed:
            seed_ = cmd.seed;
            break;
        case ScriptOp::Dt:
            dt_ = static_cast<float>(cmd.numbers[0]);
            break;
        default:
            // The gui command lands here. The engine got its pass count when it was created, so a
            // running one has to be told of the change.
            guiPasses_ = static_cast<int>(cmd.numbers[0]);
            if (engine_) engine_->SetGuiPasses(guiPasses_);
    }
}

// The order matters: listeners are set before Boot so that the boot scene and whatever else
// happens during booting are printed. They capture this, which stays valid because the runner
// cannot be copied or moved.
void ScriptRunner::StartEngine() {
    backend_.SetScreenSize(screen_);
    EngineConfig config{.bootScene = options_.bootScene,
                        .dataDir = DataDir(),
                        .assetDir = options_.assetDir,
                        .language = language_,
                        .seed = seed_,
                        .guiPasses = guiPasses_,
                        .logToStderr = false,
                        .logListener = [this](const std::string& line) { Print("log: " + line); }};
    engine_ = std::make_unique<Engine>(backend_, std::move(config));
    engine_->AddSceneListener([this](const std::string& name) { Print("scene: " + name); });
    engine_->Rng().Seed(seed_);  // exactly this seed: the config reads 0 as "from the clock"
    ads::Sdk::Instance().Attach(*engine_);
    ads::Sdk::Instance().SetCallListener(
        [this](const std::string& call) { Print("ads: " + call); });
    backend_.Recorder().SetListener(
        {.played = [this](const std::string& sound) { Print("sound: " + sound); },
         .vibrated = [this](int ms) { Print("haptic: " + std::to_string(ms)); }});
    backend_.SetShareListener([this](const std::string& text) { Print("share: " + text); });
    engine_->Boot();
}

// The script's folder wins over the one in the options, and a temporary one is made only if
// neither is given, at most once per runner.
std::filesystem::path ScriptRunner::DataDir() {
    if (!dataDir_.empty()) return dataDir_;
    if (!options_.dataDir.empty()) return options_.dataDir;
    if (scratchDataDir_.empty()) scratchDataDir_ = MakeTemporaryFolder();
    return scratchDataDir_;
}

// Returns false once the game has quit: it stops at once.
bool ScriptRunner::RunFrames(uint64_t count) {
    // Quit is tested before each frame, so none runs once it has been requested, even on entry.
    for (uint64_t i = 0; i < count && !engine_->QuitRequested(); ++i) engine_->Frame(dt_);
    return !engine_->QuitRequested();
}

void ScriptRunner::Wait(double seconds) {
    // CheckWaitLengths has already bounded this number, so the conversion cannot overflow.
    RunFrames(static_cast<uint64_t>(FramesOfWait(seconds, dt_)));
}

std::string ScriptRunner::Touch(const ScriptCommand& cmd, int finger) {
    Vec2 at;
    // Resolved for every phase, so a stationary touch with a bad path is still an error.
    std::string error = Resolve(cmd.points[0], at);
    if (!error.empty()) return error;
    switch (cmd.phase) {
        case TouchPhase::Began:
            Push(InputEvent::Kind::FingerDown, finger, at);
            break;
        case TouchPhase::Moved:
            Push(InputEvent::Kind::FingerMove, finger, at);
            break;
        case TouchPhase::Ended:
            Push(InputEvent::Kind::FingerUp, finger, at);
            break;
        case TouchPhase::Cancelled:
            Push(InputEvent::Kind::FingerCancel, finger, at);
            break;
        case TouchPhase::Stationary:
            break;  // a finger that is down stays put by itself
    }
    return {};
}

// The frame between press and release lets the game see the finger down before it goes up. A quit
// in between returns no error, as RunText detects it by itself.
std::string ScriptRunner::Tap(const ScriptCommand& cmd) {
    Vec2 at;
    std::string error = Resolve(cmd.points[0], at);
    if (!error.empty()) return error;
    Push(InputEvent::Kind::FingerDown, 0, at);
    if (!RunFrames(1)) return {};
    Push(InputEvent::Kind::FingerUp, 0, at);
    RunFrames(1);
    return {};
}

// Both ends are resolved before the first event, so a bad second point leaves no finger pressed.
std::string ScriptRunner::Drag(const ScriptCommand& cmd) {
    Vec2 from, to;
    std::string error = Resolve(cmd.points[0], from);
    if (error.empty()) error = Resolve(cmd.points[1], to);
    if (!error.empty()) return error;
    int steps = cmd.numbers.empty() ? 8 : static_cast<int>(cmd.numbers[0]);
    Push(InputEvent::Kind::FingerDown, 0, from);
    if (!RunFrames(1)) return {};
    // Starts at 1 because the press already stands at the first point, and ends at t = 1, the
    // second point. From x 100 to 200 in 4 steps the moves go to 125, 150, 175 and 200, taking 6
    // frames with press and release. With 0 steps the loop, and its division, is skipped.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Push(InputEvent::Kind::FingerMove, 0,
             {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        if (!RunFrames(1)) return {};
    }
    Push(InputEvent::Kind::FingerUp, 0, to);
    RunFrames(1);
    return {};
}

void ScriptRunner::PrintDump(const std::string& path) {
    const Object* object = engine_->CurrentScene().Find(path);
    Print("dump: " + (object ? DumpObjectJson(*object) : std::string("null")));
}

// Ints and floats are kept apart: an int that is set wins over a float.
void ScriptRunner::PrintPref(const std::string& key) {
    int asInt = engine_->GetPrefs().GetInt(key);
    std::string value =
        asInt != 0 ? std::to_string(asInt) : DumpFloat(engine_->GetPrefs().GetFloat(key));
    Print("pref: " + key + " " + value);
}

std::string ScriptRunner::RunGameCommand(const ScriptCommand& cmd) {
    return commands_.find(cmd.name)->second(*engine_, cmd.words);
}

void ScriptRunner::Push(InputEvent::Kind kind, int finger, Vec2 position) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = position;
    engine_->GetInput().Push(e);
}

// Gives a point in screen pixels, looked up in the scene current at the time of the call. On an
// error `screen` is left unset, so callers return before using it.
std::string ScriptRunner::Resolve(const ScriptPoint& point, Vec2& screen) {
    if (point.path.empty()) {
        screen = point.xy;
        return {};
    }
    const Object* object = engine_->CurrentScene().Find(point.path);
    if (!object) return "no object at '" + point.path + "'";
    // The world position of a canvas element is already in screen pixels, so projecting it through
    // a camera would be wrong.
    if (object->EnclosingCanvas()) {
        Vec3 p = object->WorldPosition();
        screen = {p.x, p.y};
        return {};
    }
    const Object* camera = cameraFinder_.CameraDrawing(engine_->CurrentScene(), *object);
    if (!camera) return "no camera draws '" + point.path + "'";
    Vec3 p = WorldToScreenPoint(*camera, engine_->Screen(), object->WorldPosition());
    screen = {p.x, p.y};
    return {};
}

// Between runs and during destruction there is no stream, and lines from the engine's listeners
// are dropped.
void ScriptRunner::Print(const std::string& line) {
    if (out_) *out_ << line << '\n';
}

}  // namespace hf
