// The handful of POSIX file calls that the engine needs (a crash-safe write,
// the log, reading assets and settings), behind one seam: each backend gives
// its platform's (PlatformBackend::Files), and tests make any single call
// fail. Every call returns what POSIX returns: -1 with errno set on failure.
//
// Files are only ever regular files: a path that names a symbolic link, a
// folder, a FIFO or a device is refused with kNotARegularFile (never
// followed, never waited on), so no planted link steers a write and no FIFO
// hangs a read.
#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

inline constexpr int kNotARegularFile = EINVAL;

// strerror's text, but "not a regular file" for kNotARegularFile and ELOOP.
std::string FileErrorText(int error);

class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    // Opens `path` for writing, created (mode 0644) or truncated; a file descriptor.
    virtual int CreateFile(const Path& path) = 0;
    // Opens `path` for writing at its end, created (mode 0644) when missing.
    virtual int OpenForAppend(const Path& path) = 0;
    // The size of an open file in bytes, or -1.
    virtual long long SizeOf(int fd) = 0;
    virtual long Write(int fd, const char* data, std::size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const Path& from, const Path& to) = 0;
    virtual int Link(const Path& existing, const Path& newPath) = 0;
    virtual int Unlink(const Path& path) = 0;
    // A descriptor of the folder itself, so that Fsync makes its entries durable.
    virtual int OpenFolder(const Path& path) = 0;
    // Fails with EFBIG for a file longer than `limit` bytes.
    virtual int ReadFile(const Path& path, std::string& contents, std::size_t limit) = 0;
    virtual int ListFolder(const Path& path, std::vector<std::string>& names) = 0;
    // Creates the folder and any missing parents; 0 when it already exists.
    virtual int MakeFolders(const Path& path) = 0;
    // Takes an exclusive lock on `lockFile` (created when missing), held until
    // the returned descriptor is closed; EWOULDBLOCK while another holds it.
    virtual int Lock(const Path& lockFile) = 0;

    // Writes all of `data` through Write, going on after short writes and EINTR.
    int WriteAll(int fd, std::string_view data);
};

}  // namespace hf
