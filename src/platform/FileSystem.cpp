#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace hf {

int FileSystem::WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        long written = Write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return -1;
        if (written == 0) {
            errno = EIO;  // a write that makes no progress would loop for ever
            return -1;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

namespace {

class RealFileSystem final : public FileSystem {
public:
    int CreateFile(const Path& path) override {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    long Write(int fd, const char* data, std::size_t size) override {
        return ::write(fd, data, size);
    }
    int Fsync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const Path& from, const Path& to) override {
        return ::rename(from.c_str(), to.c_str());
    }
    int Link(const Path& existing, const Path& newPath) override {
        return ::link(existing.c_str(), newPath.c_str());
    }
    int Unlink(const Path& path) override { return ::unlink(path.c_str()); }
    int OpenFolder(const Path& path) override {
        return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    int ReadFile(const Path& path, std::string& contents, std::size_t limit) override;
    int ListFolder(const Path& path, std::vector<std::string>& names) override;
    int MakeFolders(const Path& path) override;
};

int RealFileSystem::ReadFile(const Path& path, std::string& contents, std::size_t limit) {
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

int RealFileSystem::ListFolder(const Path& path, std::vector<std::string>& names) {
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

int RealFileSystem::MakeFolders(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) return 0;
    errno = error.value();
    return -1;
}

}  // namespace

FileSystem& FileSystem::Real() {
    static RealFileSystem real;
    return real;
}

}  // namespace hf
