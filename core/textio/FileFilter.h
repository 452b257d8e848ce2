#pragma once
// File dialog filters in the settings' form: description and pattern pairs
// separated by "|", patterns separated by ";":
//   "CNC program (*.vdo;*.nct)|*.vdo;*.nct|Minden állomány (*.*)|*.*"

#include <string>
#include <string_view>
#include <vector>

namespace vordex {

struct FilterEntry {
    std::string description;
    std::vector<std::string> patterns;
};

// A trailing description without patterns is dropped; blanks around the
// patterns are trimmed.
std::vector<FilterEntry> parseFileFilter(std::string_view filter);

// "name" has an extension when its last path component has a dot that is
// neither its first nor its last character.
bool hasExtension(std::string_view fileName);
// The folder part of a full file name ("" when there is none).
std::string directoryOf(std::string_view fileName);

} // namespace vordex
