// The file system of a POSIX system: each call is the POSIX call of the same
// name; files are opened with O_NOFOLLOW and O_NONBLOCK and checked to be
// regular before use. The desktop and headless backends use it, and the
// browser's wraps it (its in-memory files serve the same calls).
#pragma once

#include "platform/store/FileSystem.h"

namespace hf {

class PosixFileSystem final : public FileSystem {
public:
    int CreateFile(const Path& path) override;
    int OpenForAppend(const Path& path) override;
    long long SizeOf(int fd) override;
    long Write(int fd, const char* data, std::size_t size) override;
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Rename(const Path& from, const Path& to) override;
    int Link(const Path& existing, const Path& newPath) override;
    int Unlink(const Path& path) override;
    int OpenFolder(const Path& path) override;
    int ReadFile(const Path& path, std::string& contents, std::size_t limit) override;
    int ListFolder(const Path& path, std::vector<std::string>& names) override;
    int MakeFolders(const Path& path) override;
    int Lock(const Path& lockFile) override;
};

// The process's one POSIX file system.
PosixFileSystem& PosixFiles();

}  // namespace hf
