// The PNG size reader on arbitrary bytes: it never reads past them, says why
// it refuses them, and what it accepts has sizes a sprite can take.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/PngInfo.h"

namespace {

bool AllPositive(const hf::PngInfo& info) {
    return info.width > 0 && info.height > 0 && info.nominalWidth > 0 && info.nominalHeight > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hf::PngInfo info;
    std::string error;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool ok = hf::ReadPngInfo(bytes, info, error);
    if (ok == error.empty() && (!ok || AllPositive(info))) return 0;
    __builtin_trap();
}
