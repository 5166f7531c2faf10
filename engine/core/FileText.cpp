/*
 * Reads a whole file into a string with POSIX calls and sorts failures into missing, folder or
 * unreadable.
 */
#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace eng {

FileText FileText::Read(const std::filesystem::path& file) {
    FileText result;
    // Clears the text, so a read that fails halfway does not hand out partial content.
    auto fail = [&](Status status, std::string why) {
        result.status = status;
        result.error = std::move(why);
        result.text.clear();
        return result;
    };
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        // A data path that is a file holds no such file either.
        if (err == ENOENT || err == ENOTDIR) return fail(Status::Missing, "does not exist");
        if (err == EISDIR) return fail(Status::Folder, "is a folder");
        return fail(Status::Unreadable, std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        int err = errno;
        ::close(fd);
        return fail(Status::Unreadable, std::strerror(err));
    }
    // Opening a folder read-only can succeed, so it is recognised here.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(Status::Folder, "is a folder");
    }
    // The size is only a hint for the allocation; the loop reads until end of file, whatever
    // length was reported.
    if (S_ISREG(st.st_mode) && st.st_size > 0) result.text.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data arrived; try again.
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(Status::Unreadable, std::strerror(err));
        }
        if (n == 0) break;
        result.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.status = Status::Ok;
    return result;
}

}  // namespace eng
