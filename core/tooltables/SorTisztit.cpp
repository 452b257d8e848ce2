/*
 * Copies the line in one pass, skipping spaces and sending every other byte through asciiUpper.
 */
#include "core/tooltables/SorTisztit.h"

#include "core/textio/AsciiText.h"

namespace vordex {

std::string SorTisztit(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == ' ')
            continue;
        out += asciiUpper(c);
    }
    return out;
}

} // namespace vordex
