/*
 * Appends each byte as a code point; 0x80 and up take two bytes, hence the doubled reserve.
 */
#include "core/textio/Latin1.h"

#include "core/textio/Cp1250.h"

namespace vordex {

std::string latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes)
        appendUtf8(text, static_cast<unsigned char>(c));
    return text;
}

} // namespace vordex
