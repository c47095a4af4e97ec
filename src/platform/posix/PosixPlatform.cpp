#include "platform/posix/PosixPlatform.h"

#include <cstdlib>
#include <system_error>

#include "platform/Language.h"

namespace hf {

namespace {

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path PosixDataDir() {
    if (const char* dir = Variable("HEXFILL_DATA_DIR")) return dir;
    if (const char* xdg = Variable("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "hexfill";
    const char* home = Variable("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/hexfill";
}

std::filesystem::path PosixAssetDir() {
    if (const char* dir = Variable("HEXFILL_ASSETS")) return dir;
    std::filesystem::path besideExe = ExecutableDir() / "assets";
    std::error_code ec;
    if (std::filesystem::is_directory(besideExe / "scenes", ec)) return besideExe;
    return HEXFILL_SOURCE_ASSETS;
}

std::string PosixSystemLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = Variable(name);
        if (!value) continue;
        std::string first(value);
        first = first.substr(0, first.find(':'));  // LANGUAGE may list several
        if (!first.empty()) return LanguageFromLocale(first);
    }
    return "English";
}

}  // namespace hf
