#pragma once
// The form in which the tool-table readers look at a program line.

#include <string>
#include <string_view>

namespace vordex {

// Every space removed and the letters a to z upper-cased; all other bytes
// (other blanks, accented letters in UTF-8) are kept as they are.
std::string SorTisztit(std::string_view line);

} // namespace vordex
