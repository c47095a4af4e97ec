// hexfill: the game's entry point. "--headless --script FILE" plays a
// scenario script without a window (platform/headless/ScriptRunner.h).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "game/GameBehaviours.h"
#include "platform/Error.h"
#include "platform/headless/ScriptRunner.h"
#ifdef HEXFILL_HAVE_SDL
#include "platform/ads/Sdk.h"
#include "platform/sdl/DesktopLoop.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFatal = 70;

constexpr const char* kUsage =
    "usage: hexfill [--data DIR] [--assets DIR]\n"
    "       hexfill --headless --script FILE [--data DIR] [--assets DIR]\n"
    "  --headless      run without a window, driven by a scenario script\n"
    "  --script FILE   the script (\"-\" reads stdin)\n"
    "  --data DIR      data folder (preferences store and log)\n"
    "  --assets DIR    asset folder\n"
    "  --help          this text\n";

struct CommandLine {
    bool headless = false;
    bool help = false;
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
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        std::string_view arg = argv[i];
        std::string value;
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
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
    hf::ScriptRunner runner({game::kBootScene, cl.assetDir, cl.dataDir});
    game::RegisterRunnerCommands(runner);
#ifdef HEXFILL_HAVE_SDL
    hf::RegisterScreenshotCommand(runner);
#endif
    return runner.RunFile(cl.script, std::cout, std::cerr);
}

#ifdef HEXFILL_HAVE_SDL
bool DisplayPresent() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}
#endif

// The game in a window, when this build has one and a display is present.
int RunWindow([[maybe_unused]] const CommandLine& cl) {
#ifdef HEXFILL_HAVE_SDL
    std::unique_ptr<hf::PlatformBackend> backend =
        DisplayPresent() ? hf::CreateBackend("sdl") : nullptr;
    if (backend) {
        hf::EngineConfig config;
        config.bootScene = game::kBootScene;
        config.dataDir = cl.dataDir;
        config.assetDir = cl.assetDir;
        hf::Engine engine(*backend, config);
        hf::ads::Sdk::Instance().Attach(engine);
        engine.Boot();
        hf::RunDesktop(engine, static_cast<hf::SdlBackend&>(*backend));
        hf::ads::Sdk::Instance().Detach();
        return EXIT_SUCCESS;
    }
#endif
    std::cerr << "hexfill: no window here; play a scenario with: hexfill --headless --script "
                 "tools/demo.script\n";
    return EXIT_FAILURE;
}

int Main(int argc, char** argv) {
    CommandLine cl = ParseCommandLine(argc, argv);
    if (cl.help) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    if (!cl.error.empty()) {
        std::cerr << "hexfill: " << cl.error << '\n' << kUsage;
        return kExitUsage;
    }
    game::RegisterGameBehaviours();
    if (cl.headless) return RunHeadless(cl);
    return RunWindow(cl);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const hf::BuildFault& fault) {
        std::cerr << "hexfill: fatal: " << fault.what() << '\n';
        return kExitFatal;
    }
}
