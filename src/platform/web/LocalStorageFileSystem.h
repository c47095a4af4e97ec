// The browser's file system: files in memory (MemoryFileSystem.h), with one
// folder, the data folder, also kept in the page's local storage so that the
// store outlives the page. Restore() brings the folder
// back from storage at start; afterwards each call that makes a file or the
// folder's entries durable on a disk (Fsync, Rename, Link, Unlink) has copied
// what it touched into storage when it returns. A file is stored at its own
// Fsync already, so that a store that cannot be written fails at its first
// step, before any rename has changed the files in memory. Storage that throws (blocked
// or full) fails that call with EACCES or ENOSPC while the in-memory files
// stay as the call left them, so the game plays on from memory. Files opened
// for append (the log) live in memory only.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/store/FileSystem.h"

namespace hf {

class LocalStorageFileSystem final : public FileSystem {
public:
    // Keeps the files directly in `folder` under local storage keys `keyPrefix` + name.
    LocalStorageFileSystem(FileSystem& memory, Path folder, std::string keyPrefix);

    // Creates the folder and copies the stored files into it; false, with
    // errno set, when storage cannot be read.
    bool Restore();

    int CreateFile(const Path& path) override;
    int OpenForAppend(const Path& path) override { return memory_.OpenForAppend(path); }
    long long SizeOf(int fd) override { return memory_.SizeOf(fd); }
    long Write(int fd, const char* data, std::size_t size) override {
        return memory_.Write(fd, data, size);
    }
    int Fsync(int fd) override;
    int Close(int fd) override;
    int Rename(const Path& from, const Path& to) override;
    int Link(const Path& existing, const Path& newPath) override;
    int Unlink(const Path& path) override;
    int OpenFolder(const Path& path) override;
    int ReadFile(const Path& path, std::string& contents, std::size_t limit) override {
        return memory_.ReadFile(path, contents, limit);
    }
    int ListFolder(const Path& path, std::vector<std::string>& names) override {
        return memory_.ListFolder(path, names);
    }
    int MakeFolders(const Path& path) override { return memory_.MakeFolders(path); }
    // One page is one copy of the game; a lock lives in memory only.
    int Lock(const Path& lockFile) override { return memory_.Lock(lockFile); }

private:
    // The name of a file directly in the folder, or empty.
    std::string KeptName(const Path& path) const;
    void RestoreFile(const std::string& name);
    // Makes storage hold file `name` as memory does (or not at all once it is gone).
    int Store(const std::string& name);
    int StoreAll();
    int Failed(int result) const;  // -1 with errno set, when `result` is nonzero

    FileSystem& memory_;
    Path folder_;
    std::string keyPrefix_;
    std::set<std::string> kept_;                 // files of the folder that belong in storage
    std::map<std::string, std::string> stored_;  // what storage holds, by name
    std::map<int, std::string> openFiles_;       // descriptors of kept files, by name
    std::set<int> folderDescriptors_;
};

}  // namespace hf
