#include "platform/store/FileWrite.h"

#include <cerrno>

namespace hf {

namespace {

// "step NAME: reason" for the call that just failed.
std::string Failed(const std::string& step, const std::filesystem::path& path) {
    return step + " " + path.filename().string() + ": " + FileErrorText(errno);
}

// Reading nothing is the file layer's stat: it refuses a link, a FIFO, a
// device or a folder without following it or waiting on it.
bool IsOtherThanARegularFile(FileSystem& fs, const std::filesystem::path& path) {
    std::string ignored;
    return fs.ReadFile(path, ignored, 0) != 0 && errno == kNotARegularFile;
}

}  // namespace

std::string WriteSyncedFile(FileSystem& fs, const std::filesystem::path& file,
                            std::string_view data) {
    int fd = fs.CreateFile(file);
    if (fd < 0) return Failed("create", file);
    std::string failure;
    if (fs.WriteAll(fd, data) != 0)
        failure = Failed("write", file);
    else if (fs.Fsync(fd) != 0)
        failure = Failed("fsync", file);
    if (fs.Close(fd) != 0 && failure.empty()) failure = Failed("close", file);
    if (!failure.empty()) fs.Unlink(file);
    return failure;
}

std::string SyncFolder(FileSystem& fs, const std::filesystem::path& folder) {
    int fd = fs.OpenFolder(folder);
    if (fd < 0) return "open folder " + folder.string() + ": " + FileErrorText(errno);
    std::string failure =
        fs.Fsync(fd) == 0 ? "" : "fsync folder " + folder.string() + ": " + FileErrorText(errno);
    fs.Close(fd);  // a read-only descriptor: closing it cannot lose data
    return failure;
}

std::string ReplaceFile(FileSystem& fs, const std::filesystem::path& file, std::string_view data) {
    if (IsOtherThanARegularFile(fs, file)) return FileErrorText(kNotARegularFile);
    std::filesystem::path temp = file;
    temp += ".tmp";
    std::string failure = WriteSyncedFile(fs, temp, data);
    if (!failure.empty()) return failure;
    if (fs.Rename(temp, file) != 0) {
        failure = Failed("rename over", file);
        fs.Unlink(temp);
        return failure;
    }
    std::filesystem::path folder = file.parent_path();
    return SyncFolder(fs, folder.empty() ? "." : folder);
}

}  // namespace hf
