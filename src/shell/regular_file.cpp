#include "shell/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> read_regular_file(const std::string& path, size_t max_bytes) {
    // Not blocking, so that opening a pipe without a writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> content;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && size_t(info.st_size) <= max_bytes) {
        // One byte of room past the size: a file that grows while it is read is refused.
        std::string bytes(size_t(info.st_size) + 1, '\0');
        size_t got = 0;
        for (ssize_t n = 1; n > 0 && got < bytes.size(); got += size_t(n)) {
            n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n == 0) {
                bytes.resize(got);
                content = std::move(bytes);
            }
            if (n <= 0) break;
        }
    }
    ::close(fd);
    return content;
}
