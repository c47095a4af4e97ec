#include "platform/Log.h"

#include <cerrno>
#include <cstring>

#include "platform/Error.h"

namespace hf {

namespace {
Log* g_current = nullptr;
}

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
    if (g_current == this) g_current = nullptr;
}

void Log::Write(const std::string& line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_) {
        std::fprintf(file_, "%s\n", line.c_str());
        std::fflush(file_);
    }
    for (const auto& l : listeners_) l(line);
}

void Log::OpenFile(const std::filesystem::path& path) {
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) Write("[log] cannot open " + path.string() + ": " + std::strerror(errno));
}

Log* Log::Current() { return g_current; }
void Log::SetCurrent(Log* log) { g_current = log; }

void Warn(const char* tag, const std::string& message) {
    std::string line = std::string("[") + tag + "] " + message;
    if (Log* log = Log::Current())
        log->Write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace hf
