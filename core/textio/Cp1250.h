#pragma once
// The shop's files and machines speak the Windows ANSI code page (1250,
// Central European). Text inside the program is UTF-8; conversion happens
// where bytes enter or leave: files and the serial port.

#include <string>
#include <string_view>

namespace vordex {

std::string cp1250ToUtf8(std::string_view bytes);
// A character the code page lacks, and a malformed UTF-8 sequence, become '?'.
std::string utf8ToCp1250(std::string_view text);
bool isRepresentableInCp1250(std::string_view text);
bool isValidUtf8(std::string_view text);
// Reads one code point at pos and moves past it; false (and pos moved by one
// byte) for a malformed sequence.
bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& cp);
// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t cp);

} // namespace vordex
