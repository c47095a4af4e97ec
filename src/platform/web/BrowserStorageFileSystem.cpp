/*
 * Passes file calls to the in-memory file system and mirrors one folder into the page's store.
 * kept_ holds the names that belong in the store and stored_ the contents it is believed to hold;
 * Store compares the two and writes or removes only on a difference. Calls that change the folder
 * therefore update kept_ first and call Store after. Until Restore has succeeded, Store does
 * nothing.
 */
#include "platform/web/BrowserStorageFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/web/WebStore.h"

namespace hf {

namespace {

// Takes a buffer from the page's store (malloc'ed there) as a string.
std::string Taken(char* bytes, std::size_t size) {
    // The explicit size keeps zero bytes inside a file's contents.
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

}  // namespace

BrowserStorageFileSystem::BrowserStorageFileSystem(FileSystem& memory, Path folder)
    : memory_(memory), folder_(std::move(folder)) {}

bool BrowserStorageFileSystem::Restore(std::string& why) {
    if (memory_.MakeFolders(folder_) != 0) {
        why = FileErrorText(errno);
        return false;
    }
    char* problem = nullptr;
    char* names = hfStoreNames(&problem);
    if (!names) {
        why = problem ? Taken(problem, std::string_view(problem).size()) : "no reason given";
        return false;
    }
    std::string list = Taken(names, std::string_view(names).size());
    for (std::string_view rest = list; !rest.empty();) {
        std::string name(rest.substr(0, rest.find('\n')));
        // The last name may have no newline after it; min keeps the removal within the text.
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        RestoreFile(name);
    }
    // Set only once the names were listed and the files read, so a failed restore leaves the store
    // untouched.
    storing_ = true;
    return true;
}

// Fills memory, kept_ and stored_ alike, so a restored file is not written back until it changes.
void BrowserStorageFileSystem::RestoreFile(const std::string& name) {
    int size = 0;
    char* bytes = hfStoreRead(name.c_str(), &size);
    if (!bytes) return;
    std::string contents = Taken(bytes, static_cast<std::size_t>(size));
    PutInMemory(name, contents);
    kept_.insert(name);
    stored_[name] = std::move(contents);
}

void BrowserStorageFileSystem::PutInMemory(const std::string& name, const std::string& contents) {
    int fd = memory_.CreateFile(folder_ / name);
    if (fd < 0) return;
    memory_.WriteAll(fd, contents);
    memory_.Close(fd);
}

// Recording the new state in stored_ keeps a later Store from writing the other tab's file back.
// The listener runs last and so finds memory already up to date.
void BrowserStorageFileSystem::TakeStoredChange(const std::string& name,
                                                const std::string& contents, bool present,
                                                const std::string& before) {
    if (present) {
        PutInMemory(name, contents);
        kept_.insert(name);
        stored_[name] = contents;
    } else {
        memory_.Unlink(folder_ / name);
        kept_.erase(name);
        stored_.erase(name);
    }
    if (onStoredChange_) onStoredChange_(name, before);
}

std::string BrowserStorageFileSystem::KeptName(const Path& path) const {
    // A file in a subfolder also gives an empty name, as only direct children are kept.
    return path.parent_path() == folder_ ? path.filename().string() : std::string();
}

void BrowserStorageFileSystem::Store(const std::string& name) {
    if (!storing_) return;
    std::string contents;
    // A file that is not kept or cannot be read counts as gone; the limit of -1 as a size_t is the
    // largest possible, so contents are read whole.
    bool present = kept_.count(name) > 0 &&
                   memory_.ReadFile(folder_ / name, contents, static_cast<std::size_t>(-1)) == 0;
    auto stored = stored_.find(name);
    // Nothing to do when the store already has these contents, or when the file is gone and the
    // store has none.
    if (present ? stored != stored_.end() && stored->second == contents : stored == stored_.end())
        return;
    if (present) {
        hfStoreWrite(name.c_str(), contents.data(), static_cast<int>(contents.size()));
        stored_[name] = std::move(contents);
    } else {
        hfStoreRemove(name.c_str());
        stored_.erase(name);
    }
}

void BrowserStorageFileSystem::StoreAll() {
    std::set<std::string> names = kept_;
    // Names found only in stored_ are included so that Store can remove files that are no longer
    // kept.
    for (const auto& [name, contents] : stored_) names.insert(name);
    for (const std::string& name : names) Store(name);
}

// Only notes the name; the contents reach the store at Fsync or at a later call that stores this
// name.
int BrowserStorageFileSystem::CreateFile(const Path& path) {
    int fd = memory_.CreateFile(path);
    std::string name = KeptName(path);
    if (fd >= 0 && !name.empty()) {
        kept_.insert(name);
        openFiles_[fd] = name;
    }
    return fd;
}

int BrowserStorageFileSystem::Fsync(int fd) {
    if (memory_.Fsync(fd) != 0) return -1;
    // Syncing the folder itself brings all its files up to date in the store, syncing a file just
    // that one.
    if (folderDescriptors_.count(fd)) {
        StoreAll();
    } else if (auto open = openFiles_.find(fd); open != openFiles_.end()) {
        Store(open->second);
    }
    return 0;
}

int BrowserStorageFileSystem::Close(int fd) {
    // Descriptor numbers can be reused, so a stale entry could tie another file to this name.
    openFiles_.erase(fd);
    folderDescriptors_.erase(fd);
    return memory_.Close(fd);
}

int BrowserStorageFileSystem::Rename(const Path& from, const Path& to) {
    if (memory_.Rename(from, to) != 0) return -1;
    std::string source = KeptName(from), target = KeptName(to);
    bool wasKept = kept_.erase(source) > 0;
    if (!target.empty() && wasKept) kept_.insert(target);
    if (!target.empty() && !wasKept) kept_.erase(target);  // replaced by a file kept in memory
    // The target is written before the source is removed, so the contents are handed over under
    // the new name before the old one goes.
    if (!target.empty()) Store(target);
    if (!source.empty()) Store(source);
    return 0;
}

int BrowserStorageFileSystem::Link(const Path& existing, const Path& newPath) {
    if (memory_.Link(existing, newPath) != 0) return -1;
    std::string source = KeptName(existing), target = KeptName(newPath);
    if (target.empty()) return 0;
    // A link to a file that is not kept stays in memory only, as its source does.
    if (kept_.count(source)) kept_.insert(target);
    Store(target);
    return 0;
}

int BrowserStorageFileSystem::Unlink(const Path& path) {
    if (memory_.Unlink(path) != 0) return -1;
    std::string name = KeptName(path);
    if (name.empty()) return 0;
    kept_.erase(name);
    Store(name);
    return 0;
}

int BrowserStorageFileSystem::OpenFolder(const Path& path) {
    int fd = memory_.OpenFolder(path);
    // Other folders' descriptors are not noted, so syncing them stores nothing.
    if (fd >= 0 && path == folder_) folderDescriptors_.insert(fd);
    return fd;
}

}  // namespace hf
