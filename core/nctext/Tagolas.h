#pragma once
// Text tools for NC programs, one line at a time:
//  - word spacing ("tagolás"): filler characters out, a-z upper-cased, one
//    space before each NC word: "g01x10.5y-3f200" -> "G01 X10.5 Y-3 F200";
//  - upper-casing of a-z only (accented letters stay as they are);
//  - "$" to "^" in old source programs;
//  - recognising Siemens programs, which are only upper-cased.
//
// Lines are UTF-8 without their line end. Whole-text forms take a text whose
// lines are separated by '\n' and keep the separators as they are.

#include <string>
#include <string_view>

namespace vordex {

// Appends the spaced form of one line to `out`.
void SorTagolasa(std::string_view line, std::string& out);
std::string SorTagolasa(std::string_view line);
// Where a place in a line (a byte offset at the start of a character, or
// the line's length for its end) lands in its spaced form: before the same
// character in the same word, or, for a character that the spacing drops,
// just after what the characters before it became. Past the end: the end.
std::size_t placeAfterSpacing(std::string_view line, std::size_t offset);

// a-z to A-Z, nothing else.
void NagyBetu(std::string& text);
// Every "$" to "^".
void DollarCsere(std::string& text);
// The line without spaces, a-z upper-cased: the form the Siemens test reads.
std::string SzokozNelkulNagybetu(std::string_view line);

// By the end of the NC file's name: MPF, SPI, MC42, MC52, TMZ.INI (any case).
bool SiemensNev(std::string_view fileName);
// By a line: %_N_, ;$PATH=, _N_WKS_DIR or T=" once spaces are removed.
bool SiemensSor(std::string_view line);
// By the file name, else by the first line that gives it away.
bool SiemensProgram(std::string_view fileName, std::string_view text);

// Spacing of every line of a '\n'-separated text.
std::string SorokTagolasa(std::string_view text);

} // namespace vordex
