#pragma once
// Comma lists as source programs and port setups write them: the first field
// is split off, both parts lose surrounding blanks.

#include <cstddef>
#include <string>
#include <string_view>

namespace vordex {

// Splits `s` at its first comma: `s` keeps the part before it, `rest` gets
// the part after it (at most 255 characters). Without a comma `s` stays whole
// and `rest` becomes empty. Both are trimmed. A list is taken apart by moving
// `rest` into `s` and calling again.
void Szetvalaszt(std::string& s, std::string& rest);

// The leading part of a UTF-8 text that fits in `units` UTF-16 code units
// (the old string limit counted those); a character is never cut in half.
std::string_view leadingUtf16Units(std::string_view text, std::size_t units);

inline constexpr std::size_t kMaxCommandText = 255;

} // namespace vordex
