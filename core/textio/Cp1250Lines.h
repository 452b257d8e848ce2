#pragma once
// Which line of a text the code page cannot carry: before a program goes
// out to a machine or into a file, the user is told of the first line whose
// characters would arrive as something else.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

// A line of a text with a character Windows-1250 lacks (or a malformed
// UTF-8 sequence, which cannot be written either).
struct LineOutsideCp1250 {
    std::size_t number = 0;  // from 1
    std::string_view text;   // the line without its end (a CR before the LF dropped)
};

// The first such line of `text` ('\n' separated), nothing when every
// character has its byte. One pass over the bytes up to that line: ASCII
// costs a comparison per byte, the line is counted only once it is found.
std::optional<LineOutsideCp1250> firstLineOutsideCp1250(std::string_view text);

// The line as messages name it: "12. sor: G01 Xø".
std::string lineNaming(const LineOutsideCp1250& line);

} // namespace vordex
