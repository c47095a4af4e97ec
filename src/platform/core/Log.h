// The engine log: plain text lines, written to stderr (optional), to a log
// file in the data folder, and to any listener (the headless runner prints them).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hf {

class FileSystem;

class Log {
public:
    using Listener = std::function<void(const std::string&)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Write(const std::string& line);
    void SetEchoToStderr(bool on) { echo_ = on; }
    // Appends lines to `path` through `files`, which must outlive the log; a
    // file that cannot be opened is reported once and skipped. The file stays
    // under kMaxFileBytes: past it (and at opening) the old lines move to
    // PATH.1, replacing the generation before.
    void OpenFile(FileSystem& files, const std::filesystem::path& path);
    static constexpr long long kMaxFileBytes = 1 << 20;
    void AddListener(Listener l) { listeners_.push_back(std::move(l)); }

    // The log of the engine being run, used by Warn(); stderr when none.
    static Log* Current();
    static void SetCurrent(Log* log);

private:
    bool echo_ = true;
    void OpenAndRotate(bool full);
    void WriteToFile(const std::string& line);

    FileSystem* files_ = nullptr;
    std::filesystem::path path_;
    int file_ = -1;
    long long fileBytes_ = 0;
    std::vector<Listener> listeners_;
};

// Writes `line` to the log of the running engine (stderr if none).
void LogLine(const std::string& line);

}  // namespace hf
