#include "platform/web/MemoryFileSystem.h"

#include <cerrno>

namespace hf {

namespace {

// Already-normal absolute paths, nearly every one asked, skip the path parser.
bool IsNormalAbsolute(std::string_view p) {
    if (p.empty() || p[0] != '/' || (p.size() > 1 && p.back() == '/')) return false;
    for (std::string_view bad : {"//", "/./", "/../"})
        if (p.find(bad) != std::string_view::npos) return false;
    return !p.ends_with("/.") && !p.ends_with("/..");
}

}  // namespace

MemoryFileSystem::MemoryFileSystem() { folders_.insert("/"); }

int MemoryFileSystem::Fail(int error) {
    errno = error;
    return -1;
}

std::string MemoryFileSystem::Key(const Path& path) {
    if (IsNormalAbsolute(path.native())) return path.native();
    std::string key = (Path("/") / path).lexically_normal().generic_string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

std::string MemoryFileSystem::Parent(const std::string& key) {
    size_t slash = key.rfind('/');
    return slash == 0 ? "/" : key.substr(0, slash);
}

int MemoryFileSystem::CheckNewFile(const std::string& key) const {
    if (folders_.count(key)) return Fail(EISDIR);
    std::string parent = Parent(key);
    if (folders_.count(parent)) return 0;
    return Fail(files_.count(parent) ? ENOTDIR : ENOENT);
}

void MemoryFileSystem::Add(const Path& path, std::string_view contents) {
    std::string key = Key(path);
    MakeFolders(Parent(key));
    files_[key] = std::make_shared<std::string>(contents);
}

int MemoryFileSystem::Descriptor(Bytes file, std::string locked) {
    int fd = nextDescriptor_++;
    open_[fd] = {std::move(file), std::move(locked)};
    return fd;
}

int MemoryFileSystem::OpenFile(const Path& path, bool truncate) {
    std::string key = Key(path);
    if (CheckNewFile(key) != 0) return -1;
    Bytes& file = files_[key];
    if (!file) file = std::make_shared<std::string>();
    if (truncate) file->clear();
    return Descriptor(file);
}

int MemoryFileSystem::CreateFile(const Path& path) { return OpenFile(path, true); }

int MemoryFileSystem::OpenForAppend(const Path& path) { return OpenFile(path, false); }

long long MemoryFileSystem::SizeOf(int fd) {
    auto open = open_.find(fd);
    if (open == open_.end()) return Fail(EBADF);
    return open->second.file ? static_cast<long long>(open->second.file->size()) : 0;
}

long MemoryFileSystem::Write(int fd, const char* data, std::size_t size) {
    auto open = open_.find(fd);
    if (open == open_.end() || !open->second.file) return Fail(EBADF);
    open->second.file->append(data, size);
    return static_cast<long>(size);
}

int MemoryFileSystem::Fsync(int fd) { return open_.count(fd) ? 0 : Fail(EBADF); }

int MemoryFileSystem::Close(int fd) {
    auto open = open_.find(fd);
    if (open == open_.end()) return Fail(EBADF);
    locked_.erase(open->second.locked);
    open_.erase(open);
    return 0;
}

int MemoryFileSystem::Rename(const Path& from, const Path& to) {
    std::string source = Key(from), target = Key(to);
    auto file = files_.find(source);
    if (file == files_.end()) return Fail(folders_.count(source) ? EPERM : ENOENT);
    if (CheckNewFile(target) != 0) return -1;
    Bytes bytes = file->second;
    files_.erase(file);
    files_[target] = std::move(bytes);
    return 0;
}

int MemoryFileSystem::Link(const Path& existing, const Path& newPath) {
    std::string source = Key(existing), target = Key(newPath);
    auto file = files_.find(source);
    if (file == files_.end()) return Fail(folders_.count(source) ? EPERM : ENOENT);
    if (files_.count(target)) return Fail(EEXIST);
    if (CheckNewFile(target) != 0) return errno == EISDIR ? Fail(EEXIST) : -1;
    files_[target] = file->second;
    return 0;
}

int MemoryFileSystem::Unlink(const Path& path) {
    std::string key = Key(path);
    if (files_.erase(key)) return 0;
    return Fail(folders_.count(key) ? EISDIR : ENOENT);
}

int MemoryFileSystem::OpenFolder(const Path& path) {
    std::string key = Key(path);
    if (folders_.count(key)) return Descriptor(nullptr);
    return Fail(files_.count(key) ? ENOTDIR : ENOENT);
}

int MemoryFileSystem::ReadFile(const Path& path, std::string& contents, std::size_t limit) {
    std::string key = Key(path);
    auto file = files_.find(key);
    if (file == files_.end()) return Fail(folders_.count(key) ? kNotARegularFile : ENOENT);
    if (file->second->size() > limit) return Fail(EFBIG);
    contents = *file->second;
    return 0;
}

int MemoryFileSystem::ListFolder(const Path& path, std::vector<std::string>& names) {
    std::string key = Key(path);
    if (!folders_.count(key)) return Fail(files_.count(key) ? ENOTDIR : ENOENT);
    std::string prefix = key == "/" ? key : key + "/";
    names.clear();
    auto addIfChild = [&](const std::string& entry) {
        std::string_view name = std::string_view(entry).substr(prefix.size());
        if (!name.empty() && name.find('/') == std::string_view::npos) names.emplace_back(name);
    };
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix);
         ++it)
        addIfChild(it->first);
    for (auto it = folders_.lower_bound(prefix); it != folders_.end() && it->starts_with(prefix);
         ++it)
        addIfChild(*it);
    return 0;
}

int MemoryFileSystem::MakeFolders(const Path& path) {
    std::string key = Key(path);
    for (size_t end = 1; end != std::string::npos && end <= key.size();) {
        end = key.find('/', end + 1);
        std::string folder = key.substr(0, end);
        if (files_.count(folder)) return Fail(ENOTDIR);
        folders_.insert(folder);
    }
    return 0;
}

int MemoryFileSystem::Lock(const Path& lockFile) {
    std::string key = Key(lockFile);
    if (locked_.count(key)) return Fail(EWOULDBLOCK);
    int fd = OpenFile(lockFile, false);
    if (fd < 0) return -1;
    open_[fd].locked = key;
    locked_.insert(key);
    return fd;
}

}  // namespace hf
