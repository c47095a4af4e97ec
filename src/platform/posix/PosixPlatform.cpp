#include "platform/posix/PosixPlatform.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Error.h"
#include "platform/posix/AssetSearch.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/text/Language.h"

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
    AssetSearch search = FindAssetDir(PosixFiles(), ExecutableDir(), HEXFILL_INSTALLED_ASSETS);
    if (search.found.empty())
        HF_FATAL("no asset folder (one holding scenes/) found; looked in " + search.looked +
                 "; name one with --assets DIR or HEXFILL_ASSETS=DIR");
    return search.found;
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
