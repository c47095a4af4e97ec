// hexfill on a desktop: the game in a window, or with "--headless --script
// FILE" a scenario played without one (platform/runner/ScriptRunner.h).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "game/GameBehaviours.h"
#include "platform/posix/PosixPlatform.h"
#include "platform/runner/ScriptRunner.h"

namespace {

constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: hexfill [--data DIR] [--assets DIR]\n"
    "       hexfill --headless --script FILE [--data DIR] [--assets DIR]\n"
    "  --headless      run without a window, driven by a scenario script\n"
    "  --script FILE   the script (\"-\" reads stdin)\n"
    "  --data DIR      data folder (preferences store and log)\n"
    "  --assets DIR    asset folder\n"
    "  --version       the version\n"
    "  --help          this text\n";

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::string program;  // as it was started, so that the commands it suggests run as typed
    std::string script;
    std::filesystem::path dataDir, assetDir;
    std::string error;
};

// Takes the value of option `name` at argv[i + 1]; false when it is missing.
bool TakeValue(int argc, char** argv, int& i, std::string& value) {
    if (i + 1 >= argc) return false;
    value = argv[++i];
    return true;
}

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine cl;
    cl.program = argc > 0 ? argv[0] : "hexfill";
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        std::string_view arg = argv[i];
        std::string value;
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--script" || arg == "--data" || arg == "--assets") {
            if (!TakeValue(argc, argv, i, value)) cl.error = std::string(arg) + " needs a value";
            if (arg == "--script") cl.script = value;
            if (arg == "--data") cl.dataDir = value;
            if (arg == "--assets") cl.assetDir = value;
        } else {
            cl.error = "unknown option " + std::string(arg);
        }
    }
    if (cl.error.empty() && cl.headless && cl.script.empty())
        cl.error = "--headless needs --script FILE";
    if (cl.error.empty() && !cl.headless && !cl.script.empty())
        cl.error = "--script needs --headless";
    return cl;
}

int RunHeadless(const CommandLine& cl) {
    game::RegisterGameBehaviours();
    hf::ScriptRunner runner({game::kBootScene, cl.assetDir, cl.dataDir});
    game::RegisterRunnerCommands(runner);
    return runner.RunFile(cl.script, std::cout, std::cerr);
}

// The demo scenario: installed beside the assets, or in the source tree's tools/.
std::string DemoScript(const std::filesystem::path& assetDir) {
    std::error_code ec;
    for (const auto& script :
         {assetDir / "demo.script", assetDir.parent_path() / "tools/demo.script"})
        if (std::filesystem::is_regular_file(script, ec)) return script.string();
    return "FILE";
}

int SayHowToPlayWithoutDisplay(const CommandLine& cl) {
    const std::filesystem::path assetDir = cl.assetDir.empty() ? hf::PosixAssetDir() : cl.assetDir;
    std::cerr << "hexfill: no display to open a window on; play without one: " << cl.program
              << " --headless --script " << DemoScript(assetDir) << '\n';
    return EXIT_FAILURE;
}

int RunWindow(const CommandLine& cl) {
    std::unique_ptr<hf::PlatformBackend> backend = hf::CreatePlayBackend();
    if (!backend) return SayHowToPlayWithoutDisplay(cl);
    hf::EngineConfig config;
    config.dataDir = cl.dataDir;
    config.assetDir = cl.assetDir;
    return app::PlayGame(std::move(backend), config);
}

int Main(int argc, char** argv) {
    CommandLine cl = ParseCommandLine(argc, argv);
    if (cl.help) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    if (cl.version) {
        std::cout << "hexfill " HEXFILL_VERSION "\n";
        return EXIT_SUCCESS;
    }
    if (!cl.error.empty()) {
        std::cerr << "hexfill: " << cl.error << '\n' << kUsage;
        return kExitUsage;
    }
    return cl.headless ? RunHeadless(cl) : RunWindow(cl);
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
