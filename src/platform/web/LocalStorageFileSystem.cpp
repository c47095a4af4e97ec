#include "platform/web/LocalStorageFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/web/WebPage.h"

namespace hf {

namespace {

constexpr std::size_t kLargestKeptFile = 4u << 20;  // local storage holds about 5 MB in all

enum StorageResult { kStored = 0, kFull = 1, kBlocked = 2 };

}  // namespace

LocalStorageFileSystem::LocalStorageFileSystem(FileSystem& memory, Path folder,
                                               std::string keyPrefix)
    : memory_(memory), folder_(std::move(folder)), keyPrefix_(std::move(keyPrefix)) {}

bool LocalStorageFileSystem::Restore() {
    if (memory_.MakeFolders(folder_) != 0) return false;
    int error = kStored;
    char* names = hfStorageNames(keyPrefix_.c_str(), &error);
    if (!names) {
        Failed(error);
        return false;
    }
    std::string_view rest = names;
    while (!rest.empty()) {
        std::string name(rest.substr(0, rest.find('\n')));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        RestoreFile(name);
    }
    std::free(names);
    return true;
}

void LocalStorageFileSystem::RestoreFile(const std::string& name) {
    int size = 0;
    char* bytes = hfStorageRead((keyPrefix_ + name).c_str(), &size);
    if (!bytes) return;
    std::string contents(bytes, static_cast<size_t>(size));
    std::free(bytes);
    int fd = memory_.CreateFile(folder_ / name);
    if (fd < 0) return;
    bool written = memory_.WriteAll(fd, contents) == 0;
    memory_.Close(fd);
    if (!written) return;
    kept_.insert(name);
    stored_[name] = std::move(contents);
}

std::string LocalStorageFileSystem::KeptName(const Path& path) const {
    return path.parent_path() == folder_ ? path.filename().string() : std::string();
}

int LocalStorageFileSystem::Failed(int result) const {
    if (result == kStored) return 0;
    errno = result == kFull ? ENOSPC : EACCES;
    return -1;
}

int LocalStorageFileSystem::Store(const std::string& name) {
    std::string contents;
    bool present = kept_.count(name) > 0;
    if (present && memory_.ReadFile(folder_ / name, contents, kLargestKeptFile) != 0) {
        if (errno != ENOENT) return -1;  // too large for storage, or unreadable
        present = false;
    }
    auto stored = stored_.find(name);
    if (present ? stored != stored_.end() && stored->second == contents : stored == stored_.end())
        return 0;
    std::string key = keyPrefix_ + name;
    int result =
        present ? hfStorageWrite(key.c_str(), contents.data(), static_cast<int>(contents.size()))
                : hfStorageRemove(key.c_str());
    if (result != kStored) return Failed(result);
    if (present)
        stored_[name] = std::move(contents);
    else
        stored_.erase(name);
    return 0;
}

int LocalStorageFileSystem::StoreAll() {
    std::set<std::string> names = kept_;
    for (const auto& [name, contents] : stored_) names.insert(name);
    for (const std::string& name : names)
        if (Store(name) != 0) return -1;
    return 0;
}

int LocalStorageFileSystem::CreateFile(const Path& path) {
    int fd = memory_.CreateFile(path);
    std::string name = KeptName(path);
    if (fd >= 0 && !name.empty()) {
        kept_.insert(name);
        openFiles_[fd] = name;
    }
    return fd;
}

int LocalStorageFileSystem::Fsync(int fd) {
    if (memory_.Fsync(fd) != 0) return -1;
    if (folderDescriptors_.count(fd)) return StoreAll();
    auto open = openFiles_.find(fd);
    return open == openFiles_.end() ? 0 : Store(open->second);
}

int LocalStorageFileSystem::Close(int fd) {
    openFiles_.erase(fd);
    folderDescriptors_.erase(fd);
    return memory_.Close(fd);
}

int LocalStorageFileSystem::Rename(const Path& from, const Path& to) {
    if (memory_.Rename(from, to) != 0) return -1;
    std::string source = KeptName(from), target = KeptName(to);
    bool wasKept = kept_.erase(source) > 0;
    if (!target.empty() && wasKept) kept_.insert(target);
    if (!target.empty() && !wasKept) kept_.erase(target);  // replaced by a file kept in memory
    // The new name first: at every moment storage holds the file under one name or the other.
    if (!target.empty() && Store(target) != 0) return -1;
    return source.empty() ? 0 : Store(source);
}

int LocalStorageFileSystem::Link(const Path& existing, const Path& newPath) {
    if (memory_.Link(existing, newPath) != 0) return -1;
    std::string source = KeptName(existing), target = KeptName(newPath);
    if (target.empty()) return 0;
    if (kept_.count(source)) kept_.insert(target);
    return Store(target);
}

int LocalStorageFileSystem::Unlink(const Path& path) {
    if (memory_.Unlink(path) != 0) return -1;
    std::string name = KeptName(path);
    if (name.empty()) return 0;
    kept_.erase(name);
    return Store(name);
}

int LocalStorageFileSystem::OpenFolder(const Path& path) {
    int fd = memory_.OpenFolder(path);
    if (fd >= 0 && path == folder_) folderDescriptors_.insert(fd);
    return fd;
}

}  // namespace hf
