#include "platform/ads/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/Error.h"
#include "platform/FileSystem.h"

namespace hf::ads {
namespace {

std::string Trim(std::string_view s) {
    size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    size_t end = s.find_last_not_of(" \t\r");
    return std::string(s.substr(begin, end - begin + 1));
}

void ParseSwitch(const std::string& key, const std::string& value, bool& out) {
    if (value == "1" || value == "on")
        out = true;
    else if (value == "0" || value == "off")
        out = false;
    else
        HF_WARN("ads",
                key + ": expected 0 or 1, got \"" + value + "\"; keeping " + (out ? "1" : "0"));
}

// False for an unknown key.
bool Apply(Settings& s, const std::string& key, const std::string& value) {
    if (key == "AD_BANNER_ID")
        s.AD_BANNER_ID = value;
    else if (key == "AD_INTER_ID")
        s.AD_INTER_ID = value;
    else if (key == "AD_REWARD_ID")
        s.AD_REWARD_ID = value;
    else if (key == "TEST_ID")
        s.TEST_ID = value;
    else if (key == "ADS_PLACEHOLDERS")
        ParseSwitch(key, value, s.placeholders);
    else if (key == "ADS_FAIL_LOADS")
        ParseSwitch(key, value, s.failLoads);
    else
        return false;
    return true;
}

void ApplyLine(Settings& s, const std::string& where, const std::string& line) {
    if (line.empty() || line[0] == '#') return;
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
        HF_WARN("ads", where + ": expected KEY=VALUE, skipped");
        return;
    }
    std::string key = Trim(std::string_view(line).substr(0, eq));
    if (!Apply(s, key, Trim(std::string_view(line).substr(eq + 1))))
        HF_WARN("ads", where + ": unknown setting \"" + key + "\", skipped");
}

// Far beyond any hand-written settings file.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

void ApplyFile(Settings& s, FileSystem& files, const std::filesystem::path& file) {
    std::string text;
    if (files.ReadFile(file, text, kMaxSettingsBytes) != 0) {
        if (errno != ENOENT) HF_WARN("ads", file.string() + ": not read: " + std::strerror(errno));
        return;
    }
    std::string_view rest = text;
    for (int number = 1; !rest.empty(); ++number) {
        std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string where = file.filename().string() + ":" + std::to_string(number);
        ApplyLine(s, where, Trim(rest.substr(0, end)));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

void ApplyEnvironment(Settings& s) {
    for (const char* key : {"AD_BANNER_ID", "AD_INTER_ID", "AD_REWARD_ID", "TEST_ID",
                            "ADS_PLACEHOLDERS", "ADS_FAIL_LOADS"})
        if (const char* value = std::getenv(key)) Apply(s, key, Trim(value));
}

}  // namespace

Settings LoadSettings(FileSystem& files, const std::filesystem::path& dataDir) {
    Settings s;
    ApplyFile(s, files, dataDir / Settings::kFileName);
    ApplyEnvironment(s);
    return s;
}

}  // namespace hf::ads
