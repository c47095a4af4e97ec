/*
 * Words file errors for log lines, and pushes a whole buffer through whichever backend implements
 * Write.
 */
#include "platform/store/FileSystem.h"

#include <cerrno>
#include <cstring>

namespace hf {

std::string FileErrorText(int error) {
    if (error == kNotARegularFile || error == ELOOP) return "not a regular file";
    return std::strerror(error);
}

int FileSystem::WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        long written = Write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return -1;
        if (written == 0) {
            errno = EIO;  // a write that makes no progress would loop for ever
            return -1;
        }
        // After a write of 3 bytes out of 10, the next pass offers the last 7.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace hf
