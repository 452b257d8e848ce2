#pragma once
// Files replaced whole: the new contents go to a temporary file beside the
// file they replace and are renamed over it only once they are complete, so a
// failure at any point leaves the old file as it was. A symbolic link is
// written through: the link stays, its target is replaced (or created, when
// the link dangles).

#include "core/platform/RemovedOnSignal.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vordex {

// The file a write to `file` lands in: `file` itself, or the end of the chain
// of symbolic links it starts. A relative link is taken from the link's own
// folder. Sets `error` (ELOOP) on a chain that does not end.
std::filesystem::path writeTarget(const std::filesystem::path& file, std::error_code& error);

// The target can only be written in place: it exists and is not a regular
// file (a device, a pipe). Renaming over it would replace the device itself.
bool writtenInPlace(const std::filesystem::path& target);

// Creates a new, empty temporary file in the folder of `target` and opens it
// for binary writing; its name goes to `temp`, and to `removal`, so a signal
// at any moment after its creation removes it. Null with errno set on failure.
std::FILE* createTempBeside(const std::filesystem::path& target, std::filesystem::path& temp,
                            RemovedOnSignal& removal);

// Puts the closed temporary file in the place of `target`, keeping the access
// rights of the file it replaces. On failure the temporary file is removed.
bool replaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target, std::error_code& error);

// Opens a file that must not exist yet, exclusively, for binary writing; one
// definition per OS (on Windows the file may be deleted while it is open, so
// a signal can remove it). Null with errno set on failure.
std::FILE* createNewFile(const std::filesystem::path& file);

} // namespace vordex
