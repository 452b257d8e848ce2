#pragma once
// The normal form in which the tool-table readers look at a line.

#include <string>
#include <string_view>

namespace vordex {

// Every space removed and the letters a to z upper-cased; nothing else
// changes (accented letters keep their case).
std::string SorTisztit(std::string_view line);

} // namespace vordex
