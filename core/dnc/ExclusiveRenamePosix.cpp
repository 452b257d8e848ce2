/*
 * Moves a file to a free name in one step where Linux offers that, and otherwise links the new
 * name and then removes the old one. Both ways refuse a taken name by themselves.
 */
#include "core/dnc/ExclusiveRename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace vordex {

RenameResult renameExclusively(const std::filesystem::path& from, const std::filesystem::path& to, OsError& error)
{
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return RenameResult::Done;
    if (errno == EEXIST)
        return RenameResult::Exists;
    // A file system without the flag: a hard link cannot replace either.
    if (errno != EINVAL && errno != ENOSYS) {
        error = osErrorFromErrno(errno);
        return RenameResult::Failed;
    }
#endif
    // `from` is unlinked only after the link exists, so the file has a name throughout.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return RenameResult::Exists;
        error = osErrorFromErrno(errno);
        return RenameResult::Failed;
    }
    ::unlink(from.c_str());
    return RenameResult::Done;
}

} // namespace vordex
