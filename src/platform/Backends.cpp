// The one place that knows which backends are built into this program.
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace hf {

// Each in its backend's folder, when that backend is built.
std::unique_ptr<PlatformBackend> CreateSdlBackend();
std::string WriteSdlScreenshot(const DrawList& list, FileSystem& files,
                               const std::filesystem::path& file);
std::unique_ptr<PlatformBackend> CreateWebBackend();

namespace {

struct BackendEntry {
    const char* name;
    std::unique_ptr<PlatformBackend> (*create)();
    bool plays;  // a player can play in it (not the headless null object)
    std::string (*writeScreenshot)(const DrawList&, FileSystem&, const std::filesystem::path&);
};

std::unique_ptr<PlatformBackend> CreateHeadless() { return std::make_unique<HeadlessBackend>(); }

constexpr BackendEntry kBackends[] = {
#ifdef HEXFILL_HAVE_WEB
    {"web", &CreateWebBackend, true, nullptr},
#endif
#ifdef HEXFILL_HAVE_SDL
    {"sdl", &CreateSdlBackend, true, &WriteSdlScreenshot},
#endif
    {"headless", &CreateHeadless, false, nullptr},
};

}  // namespace

std::unique_ptr<PlatformBackend> CreateBackend(const std::string& name) {
    for (const BackendEntry& entry : kBackends)
        if (name == entry.name) return entry.create();
    return nullptr;
}

std::unique_ptr<PlatformBackend> CreatePlayBackend() {
    for (const BackendEntry& entry : kBackends)
        if (entry.plays)
            if (std::unique_ptr<PlatformBackend> backend = entry.create()) return backend;
    return nullptr;
}

std::string WriteScreenshot(const DrawList& list, FileSystem& files,
                            const std::filesystem::path& file) {
    for (const BackendEntry& entry : kBackends)
        if (entry.writeScreenshot) return entry.writeScreenshot(list, files, file);
    return "no backend in this build draws screenshots";
}

}  // namespace hf
