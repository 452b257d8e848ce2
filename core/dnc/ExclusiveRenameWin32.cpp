#include "core/dnc/ExclusiveRename.h"

#include <windows.h>

namespace vordex {

RenameResult renameExclusively(const std::filesystem::path& from, const std::filesystem::path& to, OsError& error)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails on a taken name.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return RenameResult::Done;
    const DWORD code = ::GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS)
        return RenameResult::Exists;
    error = osErrorFromSystemCode(code);
    return RenameResult::Failed;
}

} // namespace vordex
