/*
 * Opens the file by a Win32 handle, then wraps that in a C descriptor and the descriptor in a
 * stream, which owns both once it exists.
 */
#include "core/platform/ReplacedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace vordex {

std::FILE* createNewFile(const std::filesystem::path& file)
{
    // Delete sharing lets the console's close handler remove the file while
    // it is still open.
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Callers read errno, which CreateFileW does not set; EEXIST in particular makes
        // createTempBeside() try another name.
        switch (GetLastError()) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: errno = EEXIST; break;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND: errno = ENOENT; break;
        case ERROR_ACCESS_DENIED: errno = EACCES; break;
        case ERROR_WRITE_PROTECT: errno = EROFS; break;
        case ERROR_DISK_FULL: errno = ENOSPC; break;
        case ERROR_FILENAME_EXCED_RANGE: errno = ENAMETOOLONG; break;
        case ERROR_INVALID_NAME: errno = EINVAL; break;
        default: errno = EIO; break;
        }
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        // The descriptor was not made, so the handle still has to be closed here.
        CloseHandle(h);
        return nullptr;
    }
    std::FILE* f = _fdopen(fd, "wb");
    // The descriptor owns the handle by now, so _close() releases both.
    if (!f)
        _close(fd);
    return f;
}

} // namespace vordex
