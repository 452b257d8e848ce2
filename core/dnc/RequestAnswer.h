#pragma once
// Answering a control's request: the program of that name from the
// machine's Send folder, as bytes ready for the line.
//
// The name matches a file of the folder itself (not of a subfolder) whose
// name is the requested one with or without its extension, letter case
// ignored: "O1234" finds O1234.nc or o1234. A name with a path in it
// (a slash, a backslash, a drive colon, "." or ".."), a match that is a
// symbolic link leading out of the folder, no match and more than one match
// are answered by nothing, with the reason for the journal.
//
// The file goes out as the editor's F5 sends a program: read as the editor
// reads a document, each line as its Windows-1250 bytes followed by LF; a
// line with a character the code page lacks is refused rather than sent as
// another character. With framing, the program is sent between a line of
// the framing character before and after it; a first or last line that is
// already that character alone is not doubled.

#include "core/dnc/DncConfig.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

struct RequestedFile {
    bool found = false;
    std::filesystem::path file;      // with found: the match as the folder lists it
    std::filesystem::path resolved;  // with found: where it really is (a link followed), to be read
    std::string reason;              // without found
};

// The file in `folder` that answers `name`.
RequestedFile findRequestedFile(const std::filesystem::path& folder, std::string_view name);

struct RequestAnswer {
    bool ok = false;
    std::filesystem::path file;  // the file sent (also when it could not be read)
    std::string bytes;           // what goes out, with ok
    std::string reason;          // without ok
};

// The lines (UTF-8, without their ends) as they go out, between the framing.
std::string programLineBytes(const std::vector<std::string>& lines, std::optional<char> framing);

// The answer to a request for `name` by `machine`.
RequestAnswer answerRequest(const DncMachine& machine, std::string_view name);

} // namespace vordex
