#include "core/platform/FileIo.h"

#include <cerrno>
#include <cstring>
#include <io.h>
#include <string>

namespace vordex {

std::FILE* openFile(const std::filesystem::path& file, const char* mode)
{
    std::wstring wmode(mode, mode + std::strlen(mode));
    std::FILE* f = _wfopen(file.c_str(), wmode.c_str());
    // The C runtime calls a folder opened as a file "access denied"; the
    // user is told it is a folder, as on other systems.
    if (!f && errno == EACCES) {
        std::error_code ec;
        if (std::filesystem::is_directory(file, ec))
            errno = EISDIR;
    }
    return f;
}

bool flushToDisk(std::FILE* f)
{
    if (std::fflush(f) != 0)
        return false;
    return _commit(_fileno(f)) == 0;
}

} // namespace vordex
