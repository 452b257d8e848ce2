/*
 * Does the same appending through the Microsoft C runtime's descriptors. The caller keeps the
 * descriptor between calls and has to close it.
 */
#include "core/dnc/AppendFile.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace vordex {

int openForAppend(const std::filesystem::path& file, OsError& error)
{
    // Without _O_BINARY the runtime would turn every LF into CR LF, and the file would no longer
    // hold the bytes given.
    const int fd = ::_wopen(file.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                            _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        error = osErrorFromErrno(errno);
        return -1;
    }
    struct _stat64 st {};
    if (::_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        ::_close(fd);
        error = OsError::InvalidName;
        return -1;
    }
    return fd;
}

std::int64_t appendFileSize(int fd)
{
    struct _stat64 st {};
    return ::_fstat64(fd, &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

bool appendWhole(int fd, std::string_view bytes, OsError& error)
{
    while (!bytes.empty()) {
        // _write returns its count as an int, so a piece is held to 2^30 bytes: 2.5 GiB goes out
        // in three passes.
        const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
        const int n = ::_write(fd, bytes.data(), chunk);
        if (n <= 0) {
            error = n < 0 ? osErrorFromErrno(errno) : OsError::Io;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void closeAppendFile(int fd) { ::_close(fd); }

} // namespace vordex
