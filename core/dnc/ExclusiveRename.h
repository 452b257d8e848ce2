#pragma once
// Moving a finished file to a name that must not be taken yet: the move
// either puts it there whole or leaves an existing file of that name as it
// is, with no moment at which another writer could slip in between a check
// and the move. One definition per OS (ExclusiveRenamePosix.cpp,
// ExclusiveRenameWin32.cpp).

#include "core/platform/OsError.h"

#include <filesystem>

namespace vordex {

enum class RenameResult { Done, Exists, Failed };

// Moves `from` to `to` in the same folder unless `to` exists. With Failed,
// `error` says why; `from` is left in place with Exists and Failed.
RenameResult renameExclusively(const std::filesystem::path& from, const std::filesystem::path& to, OsError& error);

} // namespace vordex
