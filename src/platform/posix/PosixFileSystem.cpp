#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace hf {

int PosixFileSystem::CreateFile(const Path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

int PosixFileSystem::OpenForAppend(const Path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

long PosixFileSystem::Write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int PosixFileSystem::Fsync(int fd) { return ::fsync(fd); }
int PosixFileSystem::Close(int fd) { return ::close(fd); }

int PosixFileSystem::Rename(const Path& from, const Path& to) {
    return ::rename(from.c_str(), to.c_str());
}

int PosixFileSystem::Link(const Path& existing, const Path& newPath) {
    return ::link(existing.c_str(), newPath.c_str());
}

int PosixFileSystem::Unlink(const Path& path) { return ::unlink(path.c_str()); }

int PosixFileSystem::OpenFolder(const Path& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int PosixFileSystem::ReadFile(const Path& path, std::string& contents, std::size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    contents.clear();
    char buffer[8192];
    long got;
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 || contents.size() + static_cast<std::size_t>(got) > limit) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    int error = got < 0 ? errno : EFBIG;
    ::close(fd);
    if (got == 0) return 0;
    errno = error;
    return -1;
}

int PosixFileSystem::ListFolder(const Path& path, std::vector<std::string>& names) {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return -1;
    names.clear();
    while (const dirent* entry = ::readdir(folder)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(folder);
    return 0;
}

int PosixFileSystem::MakeFolders(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) return 0;
    errno = error.value();
    return -1;
}

bool PosixFileSystem::IsFolder(const Path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

PosixFileSystem& PosixFiles() {
    static PosixFileSystem files;
    return files;
}

}  // namespace hf
