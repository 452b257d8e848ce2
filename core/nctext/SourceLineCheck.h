#pragma once
// The processor's reading of one source line, shared by the processor (F7)
// and the source colouring, so that what the editor marks red is what F7
// refuses. A line is read as the processor reads it: upper case, trimmed,
// the comment dropped while the profile drops comments.
//
// What a line shows on its own is decided here; what needs more than the
// line is not: the profiles a ^CODE names, ^KONTUR without a ^CODE before
// it, the drawings, the NC file's name.

#include <optional>
#include <string>
#include <string_view>

namespace vordex {

// The line as the processor works on it.
std::string preparedSourceLine(std::string_view line, bool dropComment);

// The NC file's extension a "^^" line gives ("^^NCT" -> ".nct").
std::string extensionOfLine(std::string_view prepared);
// The extension keeps the NC file in the source's folder under a name the
// file system reads as it is written.
bool safeExtension(const std::string& ext);

// The safety height of "^ZMAG,h": the whole parameter text a number.
std::optional<double> safetyHeight(std::string_view parameters);

// Why F7 stops at a line, as far as the line alone tells.
enum class LineRefusal : unsigned char {
    None,
    Command,      // "Vordex - Hibás parancs!": no comma, an unknown command word, a "^^" line that is
                  // not the first or whose extension leads elsewhere
    SafetyHeight, // "Vordex - Hiba biztonsági Z magasság megadásánál!!": ^ZMAG's value is no number
};

// `line` as the editor holds it; `firstLine`: the program's first line,
// where "^^" gives the extension. Comments count as dropped, as they are
// until a profile keeps them.
LineRefusal sourceLineRefusal(std::string_view line, bool firstLine);

} // namespace vordex
