#include "platform/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Error.h"
#include "platform/FileSystem.h"

namespace hf {

namespace {
Log* g_current = nullptr;
}

Log::Log() = default;

Log::~Log() {
    if (file_ >= 0) files_->Close(file_);
    if (g_current == this) g_current = nullptr;
}

void Log::Write(const std::string& line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    if (file_ >= 0) files_->WriteAll(file_, line + "\n");
    for (const auto& l : listeners_) l(line);
}

void Log::OpenFile(FileSystem& files, const std::filesystem::path& path) {
    if (file_ >= 0) files_->Close(file_);
    files_ = &files;
    file_ = files.OpenForAppend(path);
    if (file_ < 0) Write("[log] cannot open " + path.string() + ": " + std::strerror(errno));
}

Log* Log::Current() { return g_current; }
void Log::SetCurrent(Log* log) { g_current = log; }

void LogLine(const std::string& line) {
    if (Log* log = Log::Current())
        log->Write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Warn(const char* tag, const std::string& message) {
    LogLine(std::string("[") + tag + "] " + message);
}

}  // namespace hf
