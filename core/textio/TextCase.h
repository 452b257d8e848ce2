#pragma once
// Letter case for UTF-8 text, for the letters a Central European shop writes:
// ASCII, Latin-1 and Latin Extended-A (á, ő, ű, č, ł, ...). Other characters
// pass unchanged.

#include <string>
#include <string_view>

namespace vordex {

std::string toUpperUtf8(std::string_view text);
std::string toLowerUtf8(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

char32_t toUpperCodePoint(char32_t cp);
char32_t toLowerCodePoint(char32_t cp);

} // namespace vordex
