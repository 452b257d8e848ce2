/*
 * Appends bytes to a regular file through a plain POSIX descriptor. The descriptor from the open
 * goes to the size and append calls, and no object owns it, so the caller must close it.
 */
#include "core/dnc/AppendFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vordex {

int openForAppend(const std::filesystem::path& file, OsError& error)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        error = osErrorFromErrno(errno);
        return -1;
    }
    struct stat st {};
    // The type is asked of the descriptor, not the path, so the answer concerns the very file that
    // was opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = OsError::InvalidName;
        return -1;
    }
    // Non-blocking only for the open (a FIFO would wait for a reader).
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

std::int64_t appendFileSize(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

bool appendWhole(int fd, std::string_view bytes, OsError& error)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as an error too, since repeating it could loop forever.
        if (n <= 0) {
            error = n < 0 ? osErrorFromErrno(errno) : OsError::Io;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void closeAppendFile(int fd) { ::close(fd); }

} // namespace vordex
