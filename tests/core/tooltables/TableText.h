#pragma once
// The golden tests' view of a table: its lines as one text, each line ended
// by '\n', as the expected files hold them.

#include "core/platform/FileIo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vordex::test {

inline std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A fixture file's bytes; empty when it is missing, so the comparison fails.
inline std::string fixture(const std::filesystem::path& file) { return readWholeFile(file).value_or(""); }

} // namespace vordex::test
