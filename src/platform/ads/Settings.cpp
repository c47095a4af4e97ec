#include "platform/ads/Settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/store/FileSystem.h"
#include "platform/text/QuotedText.h"

namespace hf::ads {
namespace {

std::string Trim(std::string_view s) {
    size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return {};
    size_t end = s.find_last_not_of(" \t\r");
    return std::string(s.substr(begin, end - begin + 1));
}

// Each returns why a value is refused, or empty when it is taken.
std::string ParseSwitch(const std::string& key, const std::string& value, bool& out) {
    if (value == "1" || value == "on")
        out = true;
    else if (value == "0" || value == "off")
        out = false;
    else
        return key + ": expected 0 or 1, got " + Quoted(value) + "; keeping " + (out ? "1" : "0");
    return {};
}

std::string Apply(Settings& s, const std::string& key, const std::string& value) {
    if (key == "AD_BANNER_ID")
        s.AD_BANNER_ID = value;
    else if (key == "AD_INTER_ID")
        s.AD_INTER_ID = value;
    else if (key == "AD_REWARD_ID")
        s.AD_REWARD_ID = value;
    else if (key == "TEST_ID")
        s.TEST_ID = value;
    else if (key == "ADS_PLACEHOLDERS")
        return ParseSwitch(key, value, s.placeholders);
    else if (key == "ADS_FAIL_LOADS")
        return ParseSwitch(key, value, s.failLoads);
    else
        return "unknown setting " + Quoted(key) + ", skipped";
    return {};
}

std::string ApplyLine(Settings& s, const std::string& line) {
    if (line.empty() || line[0] == '#') return {};
    size_t eq = line.find('=');
    if (eq == std::string::npos) return "expected KEY=VALUE, skipped";
    return Apply(s, Trim(std::string_view(line).substr(0, eq)),
                 Trim(std::string_view(line).substr(eq + 1)));
}

// A damaged file floods nothing: its first few bad lines are logged, the rest
// counted into one line at the end.
class FileWarnings {
public:
    static constexpr int kShown = 5;

    explicit FileWarnings(std::string fileName) : fileName_(std::move(fileName)) {}
    void Warn(int line, const std::string& problem) {
        if (++count_ <= kShown)
            HF_WARN("ads", fileName_ + ":" + std::to_string(line) + ": " + problem);
    }
    void Summarise() const {
        if (count_ > kShown)
            HF_WARN("ads",
                    fileName_ + ": " + std::to_string(count_ - kShown) + " more bad lines skipped");
    }

private:
    std::string fileName_;
    int count_ = 0;
};

// Far beyond any hand-written settings file.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

void ApplyFile(Settings& s, FileSystem& files, const std::filesystem::path& file) {
    std::string text;
    if (files.ReadFile(file, text, kMaxSettingsBytes) != 0) {
        // No file, or no data folder (said already): nothing to apply.
        if (errno != ENOENT && errno != ENOTDIR)
            HF_WARN("ads", file.string() + ": not read: " + FileErrorText(errno));
        return;
    }
    FileWarnings warnings(file.filename().string());
    std::string_view rest = text;
    for (int number = 1; !rest.empty(); ++number) {
        std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string problem = ApplyLine(s, Trim(rest.substr(0, end)));
        if (!problem.empty()) warnings.Warn(number, problem);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    warnings.Summarise();
}

void ApplyEnvironment(Settings& s) {
    for (const char* key : {"AD_BANNER_ID", "AD_INTER_ID", "AD_REWARD_ID", "TEST_ID",
                            "ADS_PLACEHOLDERS", "ADS_FAIL_LOADS"})
        if (const char* value = std::getenv(key))
            if (std::string problem = Apply(s, key, Trim(value)); !problem.empty())
                HF_WARN("ads", problem);
}

}  // namespace

Settings LoadSettings(FileSystem& files, const std::filesystem::path& dataDir) {
    Settings s;
    ApplyFile(s, files, dataDir / Settings::kFileName);
    ApplyEnvironment(s);
    return s;
}

}  // namespace hf::ads
