// Any text fed to the scene file parser gives a description or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scene/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hf::SceneDesc desc;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bool ok = hf::ParseSceneText(text, "fuzz.scene", desc, error);
    if (ok == error.empty()) return 0;
    __builtin_trap();  // success and an error message must exclude each other
}
