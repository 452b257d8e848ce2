/*
 * Finds the first line of a UTF-8 text that Windows-1250 cannot hold and words it for a message.
 * The line found is a view into the caller's text, which must outlive it.
 */
#include "core/textio/Cp1250Lines.h"

#include "core/textio/Cp1250.h"

#include <algorithm>

namespace vordex {

std::optional<LineOutsideCp1250> firstLineOutsideCp1250(std::string_view text)
{
    std::size_t pos = 0;
    while (true) {
        // Runs of ASCII are skipped without decoding.
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
            ++pos;
        if (pos == text.size())
            return std::nullopt;
        // decodeUtf8 moves pos even when it fails, so start keeps the first byte of the character
        // for the check and the line search.
        const std::size_t start = pos;
        char32_t cp = 0;
        const bool decoded = decodeUtf8(text, pos, cp);
        if (decoded && isRepresentableInCp1250(text.substr(start, pos - start)))
            continue;
        const std::size_t previousEnd = text.rfind('\n', start);
        const std::size_t lineStart = previousEnd == std::string_view::npos ? 0 : previousEnd + 1;
        std::size_t lineEnd = text.find('\n', start);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        if (lineEnd > lineStart && text[lineEnd - 1] == '\r')
            --lineEnd;
        LineOutsideCp1250 line;
        const std::string_view before = text.substr(0, lineStart);
        line.number = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        line.text = text.substr(lineStart, lineEnd - lineStart);
        return line;
    }
}

std::string lineNaming(const LineOutsideCp1250& line)
{
    return std::to_string(line.number) + ". sor: " + std::string(line.text);
}

} // namespace vordex
