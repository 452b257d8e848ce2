#include "core/nctext/SyntaxSpans.h"

#include "core/nctext/SourceCommand.h"
#include "core/nctext/SourceLineCheck.h"
#include "core/textio/AsciiText.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vordex {
namespace {

// Character classes, one table lookup per byte.
enum : unsigned char {
    kLetter = 1,  // A-Z a-z
    kDigit = 2,   // 0-9
    kName = 4,    // what continues a name: letters, digits, "_" and every byte from 0x80 up
    kNumeric = 8, // what continues a number: digits and "."
};

constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            k |= kLetter | kName;
        if (c >= '0' && c <= '9')
            k |= kDigit | kName | kNumeric;
        if (c == '.')
            k |= kNumeric;
        if (c == '_' || c >= 0x80)
            k |= kName;
        classes[static_cast<std::size_t>(c)] = k;
    }
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = makeClasses();

inline bool is(char c, unsigned char cls) { return (kClasses[static_cast<unsigned char>(c)] & cls) != 0; }

// What an address word is, by its letter.
constexpr std::array<SyntaxKind, 26> makeWordKinds()
{
    std::array<SyntaxKind, 26> kinds{};
    kinds.fill(SyntaxKind::Word);
    for (char c : std::string_view("XYZABCUVWIJKR"))
        kinds[static_cast<std::size_t>(c - 'A')] = SyntaxKind::Axis;
    for (char c : std::string_view("FSE"))
        kinds[static_cast<std::size_t>(c - 'A')] = SyntaxKind::FeedSpeed;
    for (char c : std::string_view("TDH"))
        kinds[static_cast<std::size_t>(c - 'A')] = SyntaxKind::Tool;
    kinds['G' - 'A'] = SyntaxKind::GCode;
    kinds['M' - 'A'] = SyntaxKind::MCode;
    kinds['N' - 'A'] = SyntaxKind::BlockNumber;
    kinds['O' - 'A'] = SyntaxKind::ProgramNumber;
    return kinds;
}
constexpr std::array<SyntaxKind, 26> kWordKinds = makeWordKinds();

// Keywords of both controls' macro languages, at most eight letters each, so
// that one packs into a 64-bit integer and a lookup is a binary search.
constexpr std::string_view kKeywordNames[] = {
    // conditions, jumps and loops
    "IF", "THEN", "ELSE", "ENDIF", "GOTO", "GOTOF", "GOTOB", "GOTOC", "WHILE", "ENDWHILE", "DO", "END", "REPEAT",
    "UNTIL", "FOR", "TO", "ENDFOR", "LOOP", "ENDLOOP", "CASE", "OF", "DEFAULT", "RET", "PROC",
    // comparisons and logic
    "EQ", "NE", "GT", "LT", "GE", "LE", "AND", "OR", "XOR", "NOT", "DIV", "MOD",
    // functions
    "SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "ATAN2", "SQRT", "ABS", "ROUND", "FIX", "FUP", "LN", "EXP", "POW",
    "TRUNC", "BIN", "BCD",
    // declarations and frame statements
    "DEF", "REAL", "INT", "BOOL", "CHAR", "STRING", "AXIS", "FRAME", "MSG", "STOPRE", "TRANS", "ATRANS", "ROT",
    "AROT", "SCALE", "ASCALE", "MIRROR", "AMIRROR", "CTRANS", "CFINE",
};

constexpr std::uint64_t packName(std::string_view name)
{
    std::uint64_t packed = 0;
    for (char c : name)
        packed = (packed << 8) | static_cast<unsigned char>(asciiUpper(c));
    return packed;
}

constexpr auto kKeywords = [] {
    std::array<std::uint64_t, std::size(kKeywordNames)> packed{};
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = packName(kKeywordNames[i]);
    std::sort(packed.begin(), packed.end());
    return packed;
}();
static_assert(std::ranges::all_of(kKeywordNames, [](std::string_view n) { return n.size() <= 8; }));
static_assert(std::ranges::adjacent_find(kKeywords) == kKeywords.end(), "a keyword is listed twice");

bool isKeyword(std::string_view letters)
{
    return letters.size() <= 8 && std::binary_search(kKeywords.begin(), kKeywords.end(), packName(letters));
}

inline bool isBlankByte(char c) { return isBlank(c, Blanks::UpToSpace); }

// Walks NC text between two offsets of a line; gathers all spans of the line.
class NcScanner {
public:
    NcScanner(std::string_view line, std::vector<SyntaxSpan>& out, NcDialect dialect)
        : line_(line), out_(out), dialect_(dialect)
    {
    }

    // `atLineStart`: the stretch begins the line, where "%" and ":" open a program.
    void scan(std::size_t i, std::size_t end, bool atLineStart);

    // Spans are gathered on the stack and appended to the caller's vector a
    // batch at a time: one vector append per line instead of one per span
    // (that was a third of the time).
    void emit(std::size_t from, std::size_t to, SyntaxKind kind)
    {
        if (count_ == buffer_.size())
            flush();
        buffer_[count_++] = {from, to - from, kind};
    }
    void flush()
    {
        out_.insert(out_.end(), buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count_));
        count_ = 0;
    }

private:
    bool startsNumber(std::size_t i, std::size_t end) const
    {
        return i < end && (is(line_[i], kDigit) || (line_[i] == '.' && i + 1 < end && is(line_[i + 1], kDigit)));
    }
    std::size_t skip(std::size_t i, std::size_t end, unsigned char cls) const
    {
        while (i < end && is(line_[i], cls))
            ++i;
        return i;
    }
    std::size_t numberEnd(std::size_t i, std::size_t end) const { return skip(i, end, kNumeric); }
    std::size_t find(char c, std::size_t i, std::size_t end) const
    {
        while (i < end && line_[i] != c)
            ++i;
        return i;
    }
    std::size_t word(std::size_t i, std::size_t end);

    std::string_view line_;
    std::vector<SyntaxSpan>& out_;
    NcDialect dialect_;
    std::size_t count_ = 0;
    std::array<SyntaxSpan, 32> buffer_;  // left unset: only the first count_ are read
};

void NcScanner::scan(std::size_t i, std::size_t end, bool atLineStart)
{
    if (atLineStart) {
        while (i < end && isBlankByte(line_[i]))
            ++i;
        if (i < end && line_[i] == '%') {
            const std::size_t j = skip(i + 1, end, kName);
            emit(i, j, SyntaxKind::ProgramNumber);
            i = j;
        } else if (i + 1 < end && line_[i] == ':' && is(line_[i + 1], kDigit)) {
            const std::size_t j = skip(i + 1, end, kDigit);
            emit(i, j, dialect_ == NcDialect::Siemens ? SyntaxKind::BlockNumber : SyntaxKind::ProgramNumber);
            i = j;
        }
    }
    bool operand = false;  // the last thing read was a value: a sign after it is an operator
    while (i < end) {
        const char c = line_[i];
        if (isBlankByte(c)) {
            ++i;
            continue;
        }
        std::size_t j;
        if (is(c, kLetter)) {
            j = skip(i + 1, end, kLetter);
            const bool inName = j < end && is(line_[j], kName) && !is(line_[j], kDigit);
            if (j - i == 1 && !inName) {
                i = word(i, end);
                operand = true;
                continue;
            }
            if (!inName && isKeyword(line_.substr(i, j - i))) {
                emit(i, j, SyntaxKind::Keyword);
                i = j;
                operand = false;
                continue;
            }
            i = skip(j, end, kName);  // a name of the program's own: plain
            operand = true;
            continue;
        }
        if (startsNumber(i, end) || ((c == '+' || c == '-') && !operand && startsNumber(i + 1, end))) {
            j = numberEnd(i + 1, end);
            emit(i, j, SyntaxKind::Number);
            i = j;
            operand = true;
            continue;
        }
        switch (c) {
        case ';':
            emit(i, end, SyntaxKind::Comment);
            return;
        case '(':
            if (dialect_ == NcDialect::Siemens)
                break;
            j = find(')', i + 1, end);
            j = j < end ? j + 1 : end;  // unclosed: to the end of the line
            emit(i, j, SyntaxKind::Comment);
            i = j;
            operand = false;
            continue;
        case '"':
            j = find('"', i + 1, end);
            j = j < end ? j + 1 : end;
            emit(i, j, SyntaxKind::String);
            i = j;
            operand = true;
            continue;
        case '#':  // #12, #_NAME, or the "#" of #[...]
            j = i + 1 < end && is(line_[i + 1], kDigit) ? skip(i + 1, end, kDigit) : skip(i + 1, end, kName);
            emit(i, j, SyntaxKind::Variable);
            i = j;
            operand = true;
            continue;
        case '$':  // a system variable: $TC_DP1, $P_UIFR
            j = skip(i + 1, end, kName);
            if (j == i + 1)
                break;
            emit(i, j, SyntaxKind::Variable);
            i = j;
            operand = true;
            continue;
        default:
            if (is(c, kName)) {  // "_" or a byte from 0x80 up starts a name
                i = skip(i + 1, end, kName);
                operand = true;
                continue;
            }
            break;
        }
        operand = c == ']' || c == ')';
        ++i;
    }
}

// One address letter at `i` with its value: X-12.5, G01, F1200, or the
// letter alone before "=", "#", "[" or a sign. Returns where it ends.
std::size_t NcScanner::word(std::size_t i, std::size_t end)
{
    const char letter = asciiUpper(line_[i]);
    std::size_t j = i + 1;
    if (letter == 'R') {
        const std::size_t digits = skip(j, end, kDigit);
        bool parameter;
        if (dialect_ == NcDialect::Siemens) {
            parameter = digits > j || (j < end && line_[j] == '[');
        } else {  // a radius, unless something is assigned to it
            std::size_t k = digits;
            while (k < end && isBlankByte(line_[k]))
                ++k;
            parameter = digits > j && k < end && line_[k] == '=';
        }
        if (parameter) {
            emit(i, digits, SyntaxKind::Variable);
            return digits;
        }
    }
    if (j < end && (line_[j] == '+' || line_[j] == '-') && startsNumber(j + 1, end))
        ++j;
    if (startsNumber(j, end)) {
        j = numberEnd(j, end);
    } else {
        // Without a number it is a word only where a value follows in another form.
        j = i + 1;
        if (j == end || std::string_view("=#[+-").find(line_[j]) == std::string_view::npos)
            return j;
    }
    emit(i, j, kWordKinds[static_cast<std::size_t>(letter - 'A')]);
    return j;
}

// Where the text between `from` and `to` ends once blanks at its end are left off.
std::size_t trimmedEnd(std::string_view line, std::size_t from, std::size_t to)
{
    while (to > from && isBlankByte(line[to - 1]))
        --to;
    return to;
}

} // namespace

void ncSyntaxSpans(std::string_view line, std::vector<SyntaxSpan>& out, NcDialect dialect)
{
    NcScanner nc(line, out, dialect);
    nc.scan(0, line.size(), true);
    nc.flush();
}

void sourceSyntaxSpans(std::string_view line, std::vector<SyntaxSpan>& out, bool firstLine)
{
    // The processor drops a comment before it looks at the line (while its
    // profile says so), so the first ";" ends the line even inside "( )".
    const std::size_t semicolon = line.find(';');
    const std::size_t end = semicolon == std::string_view::npos ? line.size() : semicolon;
    NcScanner nc(line, out, NcDialect::Iso);

    std::size_t b = 0;
    while (b < end && isBlankByte(line[b]))
        ++b;
    // What is red is what the processor refuses of the line: it is asked.
    const LineRefusal refusal = b < end && line[b] == '^' ? sourceLineRefusal(line, firstLine) : LineRefusal::None;
    if (b == end || line[b] != '^') {
        nc.scan(0, end, true);
    } else if (b + 1 < end && line[b + 1] == '^' && (firstLine || refusal != LineRefusal::None)) {
        // The NC file's extension, or a "^^" line the processor refuses.
        nc.emit(b, trimmedEnd(line, b, end), refusal == LineRefusal::None ? SyntaxKind::Directive : SyntaxKind::Error);
    } else {
        const std::size_t comma = line.substr(0, end).find(',', b);
        const std::size_t wordEnd = trimmedEnd(line, b, comma == std::string_view::npos ? end : comma);
        const SourceCommand command =
            comma == std::string_view::npos ? SourceCommand::Unknown : sourceCommand(line.substr(b, wordEnd - b));
        if (refusal == LineRefusal::SafetyHeight) {
            // The value is what is wrong; without one, the command is.
            std::size_t p = comma + 1;
            while (p < end && isBlankByte(line[p]))
                ++p;
            const std::size_t q = trimmedEnd(line, p, end);
            nc.emit(b, wordEnd, q > p ? SyntaxKind::Directive : SyntaxKind::Error);
            if (q > p)
                nc.emit(p, q, SyntaxKind::Error);
        } else if (refusal == LineRefusal::Command) {
            nc.emit(b, wordEnd, SyntaxKind::Error);
        } else if (command == SourceCommand::ZMag) {
            nc.emit(b, wordEnd, SyntaxKind::Directive);
            nc.scan(comma + 1, end, false);
        } else if (command == SourceCommand::Kontur) {
            nc.emit(b, wordEnd, SyntaxKind::Directive);
            // Six texts of NC words, the first and fourth (the positionings)
            // led by a variant such as ^G55 in their first four characters;
            // the drawing's name after them is plain.
            std::size_t p = comma + 1;
            for (int field = 0; field < 6 && p <= end; ++field) {
                std::size_t q = line.substr(0, end).find(',', p);
                if (q == std::string_view::npos)
                    q = end;
                while (p < q && isBlankByte(line[p]))
                    ++p;
                // A text the generator does not look up is no error: it
                // writes no positioning for it, and F7 goes on.
                if ((field == 0 || field == 3) && p < q && line[p] == '^') {
                    const std::size_t j = std::min(p + 4, q);
                    const std::size_t found = findIgnoringCase(kPositionings, line.substr(p, j - p));
                    if (found != std::string_view::npos && found % 4 == 0) {
                        nc.emit(p, trimmedEnd(line, p, j), SyntaxKind::Directive);
                        p = j;
                    }
                }
                nc.scan(p, q, false);
                p = q + 1;
            }
        } else {
            nc.emit(b, wordEnd, SyntaxKind::Directive);  // ^CODE: its profile files decide
        }
    }
    if (semicolon != std::string_view::npos)
        nc.emit(semicolon, line.size(), SyntaxKind::Comment);
    nc.flush();
}

} // namespace vordex
