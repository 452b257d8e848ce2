/*
 * Opens and flushes files with the POSIX calls; fflush must hand over the stream's buffer before
 * fsync can store it.
 */
#include "core/platform/FileIo.h"

#include <unistd.h>

namespace vordex {

std::FILE* openFile(const std::filesystem::path& file, const char* mode) { return std::fopen(file.c_str(), mode); }

bool flushToDisk(std::FILE* f)
{
    if (std::fflush(f) != 0)
        return false;
    return ::fsync(fileno(f)) == 0;
}

} // namespace vordex
