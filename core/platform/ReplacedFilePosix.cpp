/*
 * Creates the file with O_EXCL, so a taken name fails with EEXIST and createTempBeside() tries
 * another.
 */
#include "core/platform/ReplacedFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace vordex {

std::FILE* createNewFile(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f)
        ::close(fd);
    return f;
}

} // namespace vordex
