// The one place that knows which backends are built into this program.
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace hf {

std::unique_ptr<PlatformBackend> CreateSdlBackend();  // in platform/sdl, when built

namespace {

struct BackendEntry {
    const char* name;
    std::unique_ptr<PlatformBackend> (*create)();
};

std::unique_ptr<PlatformBackend> CreateHeadless() { return std::make_unique<HeadlessBackend>(); }

constexpr BackendEntry kBackends[] = {
#ifdef HEXFILL_HAVE_SDL
    {"sdl", &CreateSdlBackend},
#endif
    {"headless", &CreateHeadless},
};

}  // namespace

std::unique_ptr<PlatformBackend> CreateBackend(const std::string& name) {
    for (const BackendEntry& entry : kBackends)
        if (name == entry.name) return entry.create();
    return nullptr;
}

}  // namespace hf
