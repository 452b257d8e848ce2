/*
 * Scans a received text line by line until one yields a program number or a Siemens name, and
 * falls back to a name built from the machine and the time. Text from the program passes only as
 * digits or as word characters, so the names it yields need no further cleaning, while the
 * machine's name is cleaned character by character. The remaining functions check a ready file
 * name for path parts and derive numbered variants of it. Nothing here touches the disk or keeps
 * state between calls.
 */
#include "core/dnc/ProgramNaming.h"

#include "core/textio/AsciiText.h"
#include "core/textio/TextCase.h"
#include "core/textio/Utf8.h"

#include <cstdio>

namespace vordex {

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isWordChar(char c) { return isLetter(c) || isDigit(c) || c == '_'; }

// Program numbers have at most eight digits on every control that uses them.
constexpr std::size_t kLongestNumber = 8;

// The program number an ISO line names outside its comments: the digits of
// the first O (or ':') word that does not continue a word before it.
std::string programNumber(std::string_view line)
{
    // Comment state starts afresh with each call, and so with each line: a parenthesis left open
    // hides only the rest of its own line.
    bool inComment = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inComment) {
            inComment = c != ')';
            continue;
        }
        if (c == '(') {
            inComment = true;
            continue;
        }
        if (c == ';')
            return {};
        const bool letterO = c == 'O' || c == 'o';
        if (!letterO && c != ':')
            continue;
        // The O inside a word such as FOO12 is no program number. A colon is exempt from this
        // test, so N10:1234 gives 1234.
        if (letterO && i > 0 && isWordChar(line[i - 1]))
            continue;
        std::size_t end = i + 1;
        while (end < line.size() && isDigit(line[end]))
            ++end;
        const std::size_t digits = end - i - 1;
        // A number that is too long or runs into a word is passed over whole, never cut:
        // O123456789 and O12A both give nothing, and the search goes on along the line.
        if (digits == 0 || digits > kLongestNumber || (end < line.size() && isWordChar(line[end])))
            continue;
        return std::string(line.substr(i + 1, digits));
    }
    return {};
}

// A Siemens header %_N_NAME_MPF or %_N_NAME_SPF: the name and its kind, or
// nothing when the line is no such header or its name is not a safe one.
bool siemensName(std::string_view line, std::string& name, std::string& kind)
{
    constexpr std::string_view kStart = "%_N_";
    // The 5 is one name character at least plus the four of the suffix, which also keeps the two
    // substr calls below in range.
    if (line.size() < kStart.size() + 5 || line.substr(0, kStart.size()) != kStart)
        return false;
    const std::string_view tail = line.substr(line.size() - 4);
    if (!equalsIgnoreCase(tail, "_MPF") && !equalsIgnoreCase(tail, "_SPF"))
        return false;
    const std::string_view body = line.substr(kStart.size(), line.size() - kStart.size() - 4);
    if (body.empty() || body.size() > kLongestProgramName || isWindowsDeviceName(body))
        return false;
    for (const char c : body)
        if (!isWordChar(c))
            return false;
    name.assign(body);
    // The kind is uppercased while the name keeps its case: %_N_Shaft_mpf gives Shaft and MPF.
    kind = toUpperUtf8(tail.substr(1));
    return true;
}

bool validUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8SequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        // Continuation bytes must have the form 10xxxxxx; the length check above keeps this loop
        // inside the text.
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

bool isWindowsDeviceName(std::string_view baseName)
{
    const std::string upper = toUpperUtf8(baseName);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL")
        return true;
    // The exact length keeps COM10 or COMA from counting as devices.
    return upper.size() == 4 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) && isDigit(upper[3]);
}

std::string safeMachineName(std::string_view machine)
{
    // Decided once for the whole name: a single invalid sequence turns every byte outside ASCII
    // into '_', even those of well-formed letters.
    const bool utf8 = validUtf8(machine);
    std::string safe;
    for (std::size_t i = 0; i < machine.size();) {
        const auto byte = static_cast<unsigned char>(machine[i]);
        std::size_t length = 1;
        std::string piece(1, machine[i]);
        if (byte >= 0x80) {
            if (utf8) {
                length = utf8SequenceLength(byte);
                piece.assign(machine.substr(i, length));
            } else {
                piece = "_";
            }
        } else if (!isWordChar(machine[i]) && machine[i] != '-') {
            piece = "_";
        }
        // Whole pieces are measured, so a multibyte letter is never cut: after 63 bytes a two-byte
        // letter ends the name at 63.
        if (safe.size() + piece.size() > kLongestProgramName)
            break;
        safe += piece;
        i += length;
    }
    // An empty name and one made only of underscores both end here, since neither tells machines
    // apart.
    if (safe.find_first_not_of('_') == std::string::npos)
        return "gep";
    return safe;
}

std::string machineTimeFileName(std::string_view machine, const std::tm& t)
{
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d.nc", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return safeMachineName(machine) + stamp;
}

ReceivedName receivedProgramName(std::string_view text, std::string_view machine, const std::tm& localTime,
                                 ProgramNaming naming)
{
    if (naming == ProgramNaming::Program) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // The last line may lack its newline; start then passes the end of the text and the
            // loop stops.
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view line = trim(text.substr(start, end - start), Blanks::UpToSpace);
            start = end + 1;
            if (line.substr(0, 4) == "%_N_") {
                std::string name, kind;
                if (siemensName(line, name, kind))
                    return {name + "_" + kind, name + "." + kind};
                // A line with the Siemens start but an unusable name gives nothing, yet later
                // lines may still name the program.
                continue;
            }
            const std::string number = programNumber(line);
            if (!number.empty())
                return {"O" + number, "O" + number + ".nc"};
        }
    }
    return {{}, machineTimeFileName(machine, localTime)};
}

bool isPlainFileName(std::string_view name)
{
    // The explicit length 4 brings the NUL into the searched set; without it the literal would end
    // before that character.
    return !name.empty() && name != "." && name != ".."
           && name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

std::string numberedFileName(std::string_view file, unsigned n)
{
    const std::size_t dot = file.rfind('.');
    // A leading dot is not taken for an extension, and only the last dot counts: .nc becomes
    // .nc-1, A.B.nc becomes A.B-1.nc.
    const std::size_t split = dot == std::string_view::npos || dot == 0 ? file.size() : dot;
    return std::string(file.substr(0, split)) + "-" + std::to_string(n) + std::string(file.substr(split));
}

} // namespace vordex
