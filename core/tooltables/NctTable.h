#pragma once
// The table of an NCT offset program: tool geometry, tool wear and zero
// offsets, as the tool window shows and prints it.

#include "core/tooltables/NctOffsets.h"

#include <string>
#include <string_view>
#include <vector>

namespace vordex {

// The table's lines from the working tables.
std::vector<std::string> nctTableLines(const NctOffsets& offsets);

// The table of the program text the editor holds (UTF-8, lines separated by
// '\n'): exactly the lines of the window, without line ends.
std::vector<std::string> NCTFeldolgoz(std::string_view editorText);

} // namespace vordex
