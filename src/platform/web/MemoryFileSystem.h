// Files held in memory, for the browser, where a program has no disk: folders
// and files by absolute path ("/data/prefs.txt"; a relative path is taken from
// "/"), each call giving what its POSIX namesake gives, with errno on failure
// (ENOENT, EEXIST, EISDIR, ENOTDIR, EBADF, EFBIG, EPERM, EWOULDBLOCK, and
// kNotARegularFile for a folder read as a file). A file's bytes live apart
// from its names, as an inode's do: a link is a second name for the same
// bytes, and a descriptor keeps writing into the file it opened though the
// file be renamed or unlinked. Writes go to the end of the file. A lock is
// held by its descriptor until that is closed.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/FileSystem.h"

namespace hf {

class MemoryFileSystem final : public FileSystem {
public:
    MemoryFileSystem();

    // Puts a file in place (its folders made), as if written and closed.
    void Add(const Path& path, std::string_view contents);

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

private:
    using Bytes = std::shared_ptr<std::string>;
    struct Open {
        Bytes file;          // null for a folder
        std::string locked;  // the lock file this descriptor holds, if any
    };

    static std::string Key(const Path& path);
    static std::string Parent(const std::string& key);
    // 0 when `key` may be made a file: its folder exists and it is no folder itself.
    int CheckNewFile(const std::string& key) const;
    int OpenFile(const Path& path, bool truncate);
    int Descriptor(Bytes file, std::string locked = {});
    static int Fail(int error);

    std::map<std::string, Bytes> files_;
    std::set<std::string> folders_;
    std::map<int, Open> open_;
    std::set<std::string> locked_;
    int nextDescriptor_ = 3;  // after the standard streams
};

}  // namespace hf
