#pragma once
// Where the DNC server puts what a machine sent: a program in its machine's
// Receive folder under its own name (ProgramNaming.h), a failed reception in
// the folder's "hibas" subfolder, never among the good programs.
//
// A file is written whole or not at all: the bytes go to a temporary file
// beside it, which is flushed to the disk and only then moved to its name.
// An existing file is never overwritten: when the name is taken the program
// goes beside it as NAME-1.ext, NAME-2.ext and so on (numberedFileName).

#include "core/dnc/ProgramNaming.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vordex {

// The subfolder of the Receive folder for failed receptions.
inline constexpr const char* kFailedReceptionFolder = "hibas";

struct SavedFile {
    bool ok = false;
    std::filesystem::path file;  // where the bytes went (with ok)
    std::string reason;          // why they did not (a line for the journal)
};

// Writes `bytes` as `name` in `folder`, or under the first free numbered
// name beside it. Nothing is left behind when it fails. A name that is no
// plain file name (isPlainFileName) is refused.
SavedFile saveAsNewFile(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);

// A failed reception set aside: what was kept of it under the name it would
// have had, in the "hibas" subfolder of `receiveFolder` (created when
// missing), and beside it NAME.hiba.txt with the reason and `received`, the
// bytes that came over the line (more than were kept when the line sent
// bytes a program does not hold).
SavedFile setAsideFailedReception(const std::filesystem::path& receiveFolder, std::string_view name,
                                  std::string_view bytes, std::uint64_t received, std::string_view reason);

// The text of the NAME.hiba.txt file.
std::string failedReceptionNote(std::uint64_t bytes, std::string_view reason);

} // namespace vordex
