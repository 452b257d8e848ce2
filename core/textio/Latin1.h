#pragma once
// Bytes taken as ISO 8859-1 (Latin-1): every byte 0..255 is the character of
// the same code. Used where a peer sends bytes without naming a code page and
// the program must not guess one (the shop database's directory file).

#include <string>
#include <string_view>

namespace vordex {

// The UTF-8 text of `bytes` read as Latin-1; never fails, loses nothing.
std::string latin1ToUtf8(std::string_view bytes);

} // namespace vordex
