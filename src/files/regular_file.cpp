#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<FileStart> read_regular_file_start(const std::string& path, size_t max_bytes) {
    // Not blocking, so that opening a pipe without a writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<FileStart> start;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // One byte of room past the bound: a file that is, or grows while it is read, longer is
        // told from one that is just as long.
        std::string bytes(std::min(size_t(info.st_size), max_bytes) + 1, '\0');
        size_t got = 0;
        for (ssize_t n = 1; n > 0 && got < bytes.size(); got += size_t(n)) {
            n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0) break;
            const bool at_end = n == 0, filled = got + size_t(n) == bytes.size();
            if (at_end || filled) {
                bytes.resize(std::min(got + size_t(n), max_bytes));
                start = FileStart{std::move(bytes), at_end && got <= max_bytes};
                break;
            }
        }
    }
    ::close(fd);
    return start;
}

std::optional<std::string> read_regular_file(const std::string& path, size_t max_bytes) {
    auto start = read_regular_file_start(path, max_bytes);
    if (!start || !start->whole) return std::nullopt;
    return std::move(start->bytes);
}

namespace {

// 0 when the whole text went out, else why not.
int write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0) return n < 0 ? errno : EIO;
        text.remove_prefix(size_t(n));
    }
    return 0;
}

// The first failure of a chain of calls: 0 while every call succeeded.
int first_failure(std::initializer_list<std::function<int()>> steps) {
    for (const auto& step : steps)
        if (const int error = step()) return error;
    return 0;
}
int errno_unless(bool done) { return done ? 0 : errno; }

// Written beside the old file, synced, renamed over it and the folder synced, so a crash or
// a power loss leaves either the old file or the new one, never half of one or an empty one.
// The new file keeps the old one's permissions. 0, or why it failed; the old file then stays.
int replace_through_temp(const std::string& target, const struct stat* old, std::string_view text) {
    const std::string temp = target + ".tmp";
    ::unlink(temp.c_str());  // what a killed write left behind
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int error = first_failure({
        [&] { return errno_unless(!old || ::fchmod(fd, old->st_mode & 07777) == 0); },
        [&] { return write_all(fd, text); },
        [&] { return errno_unless(::fsync(fd) == 0); },
    });
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());  // a full disk keeps nothing of the attempt
        return error;
    }
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const int folder_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ::fsync(folder_fd);
        ::close(folder_fd);
    }
    return 0;
}

// For a folder that takes no new files but a file that may be written. The whole new length
// is reserved first: on a full disk nothing is written, rather than a file cut short.
int write_in_place(const std::string& target, std::string_view text) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info;
    int error = first_failure({
        [&] { return errno_unless(::fstat(fd, &info) == 0); },
        [&] { return S_ISREG(info.st_mode) ? 0 : EINVAL; },
        [&] { return text.empty() ? 0 : ::posix_fallocate(fd, 0, off_t(text.size())); },
        [&] { return write_all(fd, text); },
        [&] { return errno_unless(::ftruncate(fd, off_t(text.size())) == 0); },
        [&] { return errno_unless(::fsync(fd) == 0); },
    });
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

std::string replace_regular_file(const std::string& target, std::string_view text) {
    struct stat old;
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) return std::string(symbolic_link_refusal);
    if (exists && !S_ISREG(old.st_mode)) return "not a plain file";
    if (exists && !(old.st_mode & S_IWUSR)) return "read-only";
    const int error = replace_through_temp(target, exists ? &old : nullptr, text);
    if (error == 0) return {};
    if (!exists) return std::strerror(error);
    const int in_place = write_in_place(target, text);
    return in_place == 0 ? std::string() : std::strerror(in_place);
}
