#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace hf {

namespace {

// Opens a regular file without following a link or waiting on a FIFO.
int OpenRegular(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENXIO) errno = kNotARegularFile;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = kNotARegularFile;
        return -1;
    }
    return fd;
}

}  // namespace

int PosixFileSystem::CreateFile(const Path& path) {
    // Truncated only once known to be a regular file: a FIFO or device is left alone.
    int fd = OpenRegular(path, O_WRONLY | O_CREAT);
    if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int PosixFileSystem::OpenForAppend(const Path& path) {
    return OpenRegular(path, O_WRONLY | O_CREAT | O_APPEND);
}

long long PosixFileSystem::SizeOf(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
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
    int fd = OpenRegular(path, O_RDONLY);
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
    if (error) {
        errno = error.value();
        return -1;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return 0;
    errno = ENOTDIR;
    return -1;
}

int PosixFileSystem::Lock(const Path& lockFile) {
    int fd = OpenRegular(lockFile, O_RDWR | O_CREAT);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

PosixFileSystem& PosixFiles() {
    static PosixFileSystem files;
    return files;
}

}  // namespace hf
