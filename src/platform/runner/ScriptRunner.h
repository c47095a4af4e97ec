// The headless scenario runner: plays the game without a window, driven by a
// script (commands in ScriptReader.h), and prints what happens, one line each,
// in the order it happens:
//   log: LINE      every engine log line
//   scene: NAME    every scene the engine loads (the boot scene too), and each answer to "scene"
//   dump: JSON     {"name","active","position","scale","sprite","text","children"}, or null
//                  when no object is at the path
//   pref: KEY V    the int stored under KEY, else the float, 0 when absent
//   sound: NAME    every sound played (none while audio is off or the game suspended)
//   haptic: MS     every vibration, its length in milliseconds
//   share: TEXT    every line the game shares (to the clipboard or share sheet elsewhere)
//
// The whole script is read and checked before anything runs, the length of
// each command too: none runs for more than a day of frames at 60 a second
// (ScriptReader.h). The engine is created and booted at the first command that
// needs it (ScriptReader's NeedsEngine); setup commands (screen, language,
// data, seed) after that point are a script error.
//
// Input: "touch", "touch2" and "key" only queue an event, which the next frame
// samples; a finger that is down stays down (stationary) until moved, ended or
// cancelled; "touch stationary" queues nothing. "tap", "click" (the primary
// button is touch 0 here) and "drag" run their own frames: one with the finger
// down, then for a drag STEPS with it moved evenly along the line, then one with
// it up. "@PATH" points are resolved when their command starts (a drag's both
// ends at once, before the object moves): a canvas element's world position, or
// a world object's position through the first camera, in depth order, whose
// culling mask holds the object's layer.
//
// "screenshot FILE" writes the frame drawn last as a PNG, where the build has
// a backend that draws without a display (WriteScreenshot in Backend.h),
// through the engine's file layer: FILE.tmp renamed over FILE, a regular file
// only. A FILE that cannot be written whole is a script error that names it.
//
// Defaults: screen 1080 2340, language English, seed 1, dt 1/60, gui 2, and a
// new empty temporary data folder (kept after the run).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runner/ScriptReader.h"

namespace hf {

class ScriptRunner {
public:
    struct Options {
        std::string bootScene;
        std::filesystem::path assetDir;  // empty: the engine's default
        std::filesystem::path dataDir;   // when the script names none; empty: a new temporary
                                         // folder, removed with the runner
    };
    // A command the game adds: returns an error message for the script, or empty.
    using Command = std::function<std::string(Engine&, const std::vector<std::string>&)>;

    static constexpr int kExitDone = 0;
    static constexpr int kExitScriptError = 2;
    static constexpr int kExitQuit = 3;
    // Far beyond any real script; a longer one (or /dev/zero) is refused.
    static constexpr size_t kMaxScriptBytes = 4u << 20;

    explicit ScriptRunner(Options options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Adds a command taking minArgs..maxArgs words; a built-in name is a build fault.
    void AddCommand(std::string name, int minArgs, int maxArgs, Command fn);

    // Runs a script and returns the exit code: output lines go to `out`, a
    // script error ("FILE:LINE: message") to `err`. A second Run goes on with the same game.
    int Run(std::istream& in, const std::string& fileName, std::ostream& out, std::ostream& err);
    // The same for a file; "-" reads stdin.
    int RunFile(const std::string& file, std::ostream& out, std::ostream& err);

    // The game, once a command has started it; it lives as long as the runner.
    Engine* GetEngine() { return engine_.get(); }
    // Prints a line among the others while a script runs (for hooks such as the ad layer's).
    void Print(const std::string& line);

private:
    int RunText(const std::string& text, const std::string& fileName, std::ostream& out,
                std::ostream& err);
    std::string CheckSetupOrder(const std::vector<ScriptCommand>& commands,
                                const std::string& fileName) const;
    std::string CheckWaitLengths(const std::vector<ScriptCommand>& commands,
                                 const std::string& fileName) const;
    std::string Execute(const ScriptCommand& cmd);
    void Configure(const ScriptCommand& cmd);
    void StartEngine();
    std::filesystem::path DataDir();
    bool RunFrames(uint64_t count);
    void Wait(double seconds);
    std::string Touch(const ScriptCommand& cmd, int finger);
    std::string Tap(const ScriptCommand& cmd);
    std::string Drag(const ScriptCommand& cmd);
    std::string RunGameCommand(const ScriptCommand& cmd);
    void PrintDump(const std::string& path);
    void PrintPref(const std::string& key);
    void Push(InputEvent::Kind kind, int finger, Vec2 position);
    std::string Resolve(const ScriptPoint& point, Vec2& screen);

    Options options_;
    HeadlessBackend backend_;
    std::unique_ptr<Engine> engine_;
    GameCommandTable arities_;
    std::map<std::string, Command, std::less<>> commands_;
    ScreenSize screen_{1080, 2340};
    std::string language_ = "English";
    std::filesystem::path dataDir_;
    std::filesystem::path scratchDataDir_;  // made when no data folder is named
    uint64_t seed_ = 1;
    int guiPasses_ = 2;
    float dt_ = 1.0f / 60;
    std::ostream* out_ = nullptr;
    DrawListBuilder cameraFinder_;
};

}  // namespace hf
