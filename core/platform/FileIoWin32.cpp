/*
 * Opens and flushes files through the wide-character and low-level calls of the Windows runtime.
 * Widening the mode character by character is enough for ASCII modes such as "rb".
 */
#include "core/platform/FileIo.h"

#include <cstring>
#include <io.h>
#include <string>

namespace vordex {

std::FILE* openFile(const std::filesystem::path& file, const char* mode)
{
    std::wstring wmode(mode, mode + std::strlen(mode));
    return _wfopen(file.c_str(), wmode.c_str());
}

bool flushToDisk(std::FILE* f)
{
    if (std::fflush(f) != 0)
        return false;
    return _commit(_fileno(f)) == 0;
}

} // namespace vordex
