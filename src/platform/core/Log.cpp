#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Error.h"
#include "platform/store/FileSystem.h"

namespace hf {

namespace {
Log* g_current = nullptr;

// One write a line, so that lines from two threads never interleave; not printf,
// whose formatting machinery a plain line does not need (in the browser, compiling
// it holds back the first frame).
void EchoToStderr(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }
}  // namespace

Log::Log() = default;

Log::~Log() {
    if (file_ >= 0) files_->Close(file_);
    if (g_current == this) g_current = nullptr;
}

void Log::Write(const std::string& line) {
    std::string text = line + '\n';
    if (echo_) EchoToStderr(text);
    if (file_ >= 0) WriteToFile(text);
    for (const auto& l : listeners_) l(line);
}

void Log::OpenFile(FileSystem& files, const std::filesystem::path& path) {
    if (file_ >= 0) files_->Close(file_);
    files_ = &files;
    path_ = path;
    OpenAndRotate(false);
    if (file_ < 0) Write("[log] cannot open " + path.string() + ": " + FileErrorText(errno));
}

// A full old file is kept as one older generation, so the log never fills a disk.
void Log::OpenAndRotate(bool full) {
    file_ = files_->OpenForAppend(path_);
    fileBytes_ = file_ >= 0 ? files_->SizeOf(file_) : 0;
    if (file_ < 0 || (!full && fileBytes_ < kMaxFileBytes)) return;
    files_->Close(file_);
    std::filesystem::path older = path_;
    older += ".1";
    files_->Rename(path_, older);
    file_ = files_->OpenForAppend(path_);
    fileBytes_ = 0;
}

void Log::WriteToFile(const std::string& line) {
    if (fileBytes_ + static_cast<long long>(line.size()) > kMaxFileBytes) {
        files_->Close(file_);
        OpenAndRotate(true);
        if (file_ < 0) return;
    }
    if (files_->WriteAll(file_, line) == 0) fileBytes_ += static_cast<long long>(line.size());
}

Log* Log::Current() { return g_current; }
void Log::SetCurrent(Log* log) { g_current = log; }

void LogLine(const std::string& line) {
    if (Log* log = Log::Current())
        log->Write(line);
    else
        EchoToStderr(line + '\n');
}

void Warn(const char* tag, const std::string& message) {
    LogLine(std::string("[") + tag + "] " + message);
}

}  // namespace hf
