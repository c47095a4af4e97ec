// The browser's file system: files in memory (MemoryFileSystem.h), with one
// folder, the data folder, also kept in the page's store (WebStore.h) so that
// it outlives the page. Restore() brings the folder back from the store at
// start; afterwards each call that makes a file or the folder's entries
// durable on a disk (Fsync, Rename, Link, Unlink) has handed what it touched
// to the store when it returns, which writes it to disk at once, after the
// call. A store that cannot be read is never written: the folder then lives
// in memory only. Files opened for append (the log) live in memory only.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/store/FileSystem.h"

namespace hf {

class BrowserStorageFileSystem final : public FileSystem {
public:
    // Called with a file's name and its contents as the store held them when
    // this page last knew them, once another tab's save replaced (or removed) it.
    using StoredChangeListener = std::function<void(const std::string&, const std::string&)>;

    // Keeps the files directly in `folder` in the page's store.
    BrowserStorageFileSystem(FileSystem& memory, Path folder);

    // Creates the folder and copies the stored files into it. False when the
    // store cannot be used or read, with the reason in `why`: nothing is ever
    // written to it then, and the files live in memory only.
    bool Restore(std::string& why);

    // What another tab stored as file `name` (`present` false: it removed it)
    // over `before`, the store's file as this page last knew it committed.
    void TakeStoredChange(const std::string& name, const std::string& contents, bool present,
                          const std::string& before);
    void OnStoredChange(StoredChangeListener listener) { onStoredChange_ = std::move(listener); }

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
    void PutInMemory(const std::string& name, const std::string& contents);
    // Makes the store hold file `name` as memory does (or not at all once it is gone).
    void Store(const std::string& name);
    void StoreAll();

    FileSystem& memory_;
    Path folder_;
    bool storing_ = false;                       // the store was read: it gets every change
    std::set<std::string> kept_;                 // files of the folder that belong in the store
    std::map<std::string, std::string> stored_;  // what the store holds, by name
    std::map<int, std::string> openFiles_;       // descriptors of kept files, by name
    std::set<int> folderDescriptors_;
    StoredChangeListener onStoredChange_;
};

}  // namespace hf
