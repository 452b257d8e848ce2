#include "core/textio/TextSearch.h"

#include "core/textio/Cp1250.h"
#include "core/textio/TextCase.h"

#include <vector>

namespace vordex {
namespace {

bool isCharacterStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The character at `pos` in capitals, and where the next one starts. A
// broken sequence counts as one character of its own.
char32_t upperAt(std::string_view text, std::size_t& pos)
{
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {
        ++pos;
        return c >= 'a' && c <= 'z' ? char32_t(c - 'a' + 'A') : char32_t(c);
    }
    char32_t cp = 0;
    if (!decodeUtf8(text, pos, cp))
        return 0xFFFD;
    return toUpperCodePoint(cp);
}

// The end of the match of `needle` at `pos`, if there is one.
std::optional<std::size_t> matchAt(std::string_view text, const std::vector<char32_t>& needle, std::size_t pos)
{
    for (const char32_t wanted : needle) {
        if (pos >= text.size() || upperAt(text, pos) != wanted)
            return std::nullopt;
    }
    return pos;
}

} // namespace

std::optional<TextMatch> findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from,
                                          bool backwards)
{
    std::vector<char32_t> wanted;
    for (std::size_t pos = 0; pos < needle.size();)
        wanted.push_back(upperAt(needle, pos));
    if (wanted.empty() || from > text.size())
        return std::nullopt;
    if (!backwards) {
        for (std::size_t pos = from; pos < text.size(); ++pos) {
            if (!isCharacterStart(text[pos]))
                continue;
            if (std::optional<std::size_t> end = matchAt(text, wanted, pos))
                return TextMatch{pos, *end};
        }
        return std::nullopt;
    }
    for (std::size_t pos = from; pos-- > 0;) {
        if (!isCharacterStart(text[pos]))
            continue;
        if (std::optional<std::size_t> end = matchAt(text, wanted, pos); end && *end <= from)
            return TextMatch{pos, *end};
    }
    return std::nullopt;
}

} // namespace vordex
