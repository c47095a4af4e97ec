// Helpers shared by the preferences store tests: a scratch folder, a log
// catcher and a file system that fails one chosen call.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/store/FileSystem.h"
#include "support/ScratchFolder.h"

namespace hf::testing {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Catches the engine's log lines while it lives.
class LogCatcher {
public:
    LogCatcher() : previous_(Log::Current()) {
        log_.SetEchoToStderr(false);
        log_.AddListener([this](const std::string& line) { lines_.push_back(line); });
        Log::SetCurrent(&log_);
    }
    ~LogCatcher() { Log::SetCurrent(previous_); }

    const std::vector<std::string>& Lines() const { return lines_; }
    std::string All() const {
        std::string all;
        for (const auto& line : lines_) all += line + "\n";
        return all;
    }

private:
    Log log_;
    Log* previous_;
    std::vector<std::string> lines_;
};

inline std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteWhole(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The real file system, except that call number `failAt` (counted from 1
// since the last Arm) fails with `error`, every call named in FailEvery fails,
// and writes go at most `chunk` bytes at a time. Trail() holds each call since
// the last Arm with the names of its files, as "rename prefs.txt.tmp prefs.txt"
// ("folder" for a descriptor of a folder).
class FaultyFileSystem final : public FileSystem {
public:
    void Arm(int failAt, int error = EIO) {
        calls_.clear();
        trail_.clear();
        failAt_ = failAt;
        error_ = error;
    }
    void FailEvery(const std::string& call, int error) {
        failEvery_ = call;
        error_ = error;
    }
    void SetWriteChunk(std::size_t chunk) { chunk_ = chunk; }
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<std::string>& Trail() const { return trail_; }

    int CreateFile(const Path& p) override {
        return Opened(Fails("create", Name(p)) ? -1 : real_.CreateFile(p), Name(p));
    }
    int OpenForAppend(const Path& p) override {
        return Opened(Fails("append", Name(p)) ? -1 : real_.OpenForAppend(p), Name(p));
    }
    long long SizeOf(int fd) override { return Fails("size", Name(fd)) ? -1 : real_.SizeOf(fd); }
    long Write(int fd, const char* data, std::size_t size) override {
        return Fails("write", Name(fd)) ? -1 : real_.Write(fd, data, std::min(size, chunk_));
    }
    int Fsync(int fd) override { return Fails("fsync", Name(fd)) ? -1 : real_.Fsync(fd); }
    int Close(int fd) override {
        std::string name = Name(fd);
        fdNames_.erase(fd);
        int result = real_.Close(fd);  // the descriptor is gone even when close fails
        return Fails("close", name) ? -1 : result;
    }
    int Rename(const Path& from, const Path& to) override {
        return Fails("rename", Name(from) + " " + Name(to)) ? -1 : real_.Rename(from, to);
    }
    int Link(const Path& from, const Path& to) override {
        return Fails("link", Name(from) + " " + Name(to)) ? -1 : real_.Link(from, to);
    }
    int Unlink(const Path& p) override { return Fails("unlink", Name(p)) ? -1 : real_.Unlink(p); }
    int OpenFolder(const Path& p) override {
        return Opened(Fails("open folder", "") ? -1 : real_.OpenFolder(p), "folder");
    }
    int ReadFile(const Path& p, std::string& text, std::size_t limit) override {
        return Fails("read", Name(p)) ? -1 : real_.ReadFile(p, text, limit);
    }
    int ListFolder(const Path& p, std::vector<std::string>& names) override {
        return Fails("list", "") ? -1 : real_.ListFolder(p, names);
    }
    int MakeFolders(const Path& p) override {
        return Fails("mkdir", "") ? -1 : real_.MakeFolders(p);
    }
    int Lock(const Path& p) override {
        return Opened(Fails("lock", Name(p)) ? -1 : real_.Lock(p), Name(p));
    }

private:
    static std::string Name(const Path& p) { return p.filename().string(); }
    std::string Name(int fd) const {
        auto found = fdNames_.find(fd);
        return found == fdNames_.end() ? "?" : found->second;
    }
    int Opened(int fd, const std::string& name) {
        if (fd >= 0) fdNames_[fd] = name;
        return fd;
    }
    bool Fails(const char* name, const std::string& files) {
        calls_.push_back(name);
        trail_.push_back(files.empty() ? name : name + (" " + files));
        bool fails = static_cast<int>(calls_.size()) == failAt_ || name == failEvery_;
        if (fails) errno = error_;
        return fails;
    }

    FileSystem& real_ = PosixFiles();
    std::vector<std::string> calls_, trail_;
    std::map<int, std::string> fdNames_;
    int failAt_ = 0;
    int error_ = EIO;
    std::string failEvery_;
    std::size_t chunk_ = static_cast<std::size_t>(-1);
};

}  // namespace hf::testing
