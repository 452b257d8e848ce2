/*
 * Decides from one line's text whether the processor would stop at it. sourceLineRefusal()
 * prepares the line, lets NC text through, handles a first "^^" line by its extension, and then
 * needs a comma before it looks up the command and its value.
 */
#include "core/nctext/SourceLineCheck.h"

#include "core/textio/DecimalText.h"
#include "core/nctext/SourceCommand.h"
#include "core/textio/AsciiText.h"
#include "core/textio/Szetvalaszt.h"
#include "core/textio/TextCase.h"

namespace vordex {

std::string preparedSourceLine(std::string_view line, bool dropComment)
{
    std::string s(trim(toUpperUtf8(line), Blanks::UpToSpace));
    if (dropComment) {
        const std::size_t p = s.find(';');
        if (p != std::string::npos)
            s.erase(p);  // the blanks before the ';' stay
    }
    return s;
}

std::string extensionOfLine(std::string_view prepared)
{
    // Needs at least the two characters of "^^" in front, as substr(2) throws on a shorter text.
    return "." + toLowerUtf8(trim(leadingUtf16Units(prepared.substr(2), kMaxCommandText), Blanks::UpToSpace));
}

bool safeExtension(const std::string& ext)
{
    // The extension already starts with a dot, so "^^.X" becomes "..x" and is refused.
    if (ext.find("..") != std::string::npos)
        return false;
    for (unsigned char c : ext)
        if (c < ' ' || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

std::optional<double> safetyHeight(std::string_view parameters) { return parseDecimal(parameters); }

LineRefusal sourceLineRefusal(std::string_view line, bool firstLine)
{
    std::string s = preparedSourceLine(line, true);
    if (s.empty() || s[0] != '^')
        return LineRefusal::None;  // NC text, copied as it is
    // Must come before the comma test, since "^^NCT" has none.
    if (firstLine && s.starts_with("^^"))
        return safeExtension(extensionOfLine(s)) ? LineRefusal::None : LineRefusal::Command;
    if (s.find(',') == std::string::npos)
        return LineRefusal::Command;
    std::string parameters;
    Szetvalaszt(s, parameters);
    switch (sourceCommand(s)) {
    case SourceCommand::Unknown:
        return LineRefusal::Command;
    case SourceCommand::ZMag:
        // Tests whether a number was read, not its value, so a height of 0 passes.
        return safetyHeight(parameters) ? LineRefusal::None : LineRefusal::SafetyHeight;
    case SourceCommand::Code:
    case SourceCommand::Kontur:
        break;  // their files decide
    }
    return LineRefusal::None;
}

} // namespace vordex
