#include "core/ncprogram/NcLexer.h"

#include "core/textio/AsciiText.h"

#include <array>

namespace vordex::nc {
namespace {

enum : unsigned char { kLetter = 1, kDigit = 2, kNameTail = 4 };

constexpr std::array<unsigned char, 256> makeClasses()
{
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char k = 0;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            k |= kLetter | kNameTail;
        if (c >= '0' && c <= '9')
            k |= kDigit | kNameTail;
        if (c == '_')
            k |= kNameTail;
        classes[static_cast<std::size_t>(c)] = k;
    }
    return classes;
}
constexpr std::array<unsigned char, 256> kClasses = makeClasses();

inline bool is(char c, unsigned char cls) { return (kClasses[static_cast<unsigned char>(c)] & cls) != 0; }
inline bool blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
                             1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Where a stretch that starts at `i` ends, strings in it skipped: a
// "( ... )" (`group`, `i` on the "(") after its ")"; an assignment's value
// at the next blank or ";" outside parentheses. The end of the line at the
// latest.
std::size_t stretchEnd(std::string_view line, std::size_t i, bool group)
{
    int depth = 0;
    bool quoted = false;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0 && group)
            return i + 1;
        else if (!group && depth <= 0 && (blank(c) || c == ';'))
            return i;
    }
    return i;
}
std::size_t groupEnd(std::string_view line, std::size_t i) { return stretchEnd(line, i, true); }
std::size_t valueEnd(std::string_view line, std::size_t i) { return stretchEnd(line, i, false); }

} // namespace

bool readNumberPlain(std::string_view text, std::size_t& i, double& value, std::uint8_t* digits, bool* point)
{
    std::size_t j = i;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        negative = text[j] == '-';
        ++j;
    }
    std::uint64_t mantissa = 0;
    int scale = 0;      // digits after the point kept in the mantissa
    int dropped = 0;    // digits before the point past what the mantissa holds
    int before = 0, after = 0;
    while (j < text.size() && is(text[j], kDigit)) {
        if (mantissa < 100000000000000000ull)
            mantissa = mantissa * 10 + std::uint64_t(text[j] - '0');
        else
            ++dropped;
        ++before;
        ++j;
    }
    bool hasPoint = false;
    if (j < text.size() && text[j] == '.') {
        hasPoint = true;
        ++j;
        while (j < text.size() && is(text[j], kDigit)) {
            if (mantissa < 100000000000000000ull && scale < 22) {
                mantissa = mantissa * 10 + std::uint64_t(text[j] - '0');
                ++scale;
            }
            ++after;
            ++j;
        }
    }
    if (before + after == 0)
        return false;
    double v = static_cast<double>(mantissa);
    if (scale > 0)
        v /= kPow10[scale];
    for (; dropped > 0; --dropped)
        v *= 10;
    value = negative ? -v : v;
    if (digits)
        *digits = static_cast<std::uint8_t>(before > 255 ? 255 : before);
    if (point)
        *point = hasPoint;
    i = j;
    return true;
}

namespace {

// readNumber, written into the lexer's loop: it reads a number of every word.
[[gnu::always_inline]] inline bool readShortNumber(std::string_view text, std::size_t& i, double& value,
                                                   std::uint8_t* digits, bool* point)
{
    // At most 17 digits, as NC numbers are: every digit goes into the
    // mantissa, none is dropped, and the point's place is a power of ten
    // of the table, so the plain reading's arithmetic comes down to one
    // conversion and at most one division. Longer numbers are read plainly.
    const char* const begin = text.data() + i;
    const char* const end = text.data() + text.size();
    const char* p = begin;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t mantissa = 0;  // wraps past 19 digits: such a number is read plainly
    const char* const first = p;
    while (p < end && static_cast<unsigned char>(*p - '0') < 10) {
        mantissa = mantissa * 10 + static_cast<unsigned char>(*p - '0');
        ++p;
    }
    const std::ptrdiff_t before = p - first;
    std::ptrdiff_t after = 0;
    const bool hasPoint = p < end && *p == '.';
    if (hasPoint) {
        const char* const fraction = ++p;
        while (p < end && static_cast<unsigned char>(*p - '0') < 10) {
            mantissa = mantissa * 10 + static_cast<unsigned char>(*p - '0');
            ++p;
        }
        after = p - fraction;
    }
    if (before + after == 0)
        return false;
    if (before + after > 17)
        return readNumberPlain(text, i, value, digits, point);
    double v = static_cast<double>(mantissa);
    if (after > 0)
        v /= kPow10[after];
    value = negative ? -v : v;
    if (digits)
        *digits = static_cast<std::uint8_t>(before > 255 ? 255 : before);
    if (point)
        *point = hasPoint;
    i = std::size_t(p - text.data());
    return true;
}

} // namespace

bool readNumber(std::string_view text, std::size_t& i, double& value, std::uint8_t* digits, bool* point)
{
    return readShortNumber(text, i, value, digits, point);
}

bool sameName(std::string_view text, std::string_view upper)
{
    return text.size() == upper.size() && startsWithName(text, upper);
}

bool startsWithName(std::string_view text, std::string_view upper)
{
    if (text.size() < upper.size())
        return false;
    for (std::size_t k = 0; k < upper.size(); ++k)
        if (asciiUpper(text[k]) != upper[k])
            return false;
    return true;
}

// On a cache line of its own: it runs for every word of a program, and
// how fast its loops go should not hang on where the linker puts it (a
// shift of 32 bytes cost the summary of a long program a tenth).
[[gnu::aligned(64)]] NcToken NcLexer::next()
{
    NcToken t;
    while (i_ < line_.size() && blank(line_[i_]))
        ++i_;
    t.start = i_;
    if (i_ >= line_.size()) {
        t.end = i_;
        return t;
    }
    const char c = line_[i_];
    if (c == ';' || (c == '(' && dialect_ == Dialect::Iso)) {
        t.kind = TokenKind::Comment;
        if (c == ';') {
            i_ = line_.size();
        } else {
            while (i_ < line_.size() && line_[i_] != ')')
                ++i_;
            if (i_ < line_.size())
                ++i_;
        }
        t.end = i_;
        return t;
    }
    if (c == '/') {
        t.kind = TokenKind::Slash;
        t.end = ++i_;
        return t;
    }
    if (is(c, kLetter)) {
        std::size_t j = i_ + 1;
        if (j < line_.size() && (is(line_[j], kLetter) || line_[j] == '_')) {
            // A name: letters, digits and "_".
            while (j < line_.size() && is(line_[j], kNameTail))
                ++j;
            t.name = line_.substr(i_, j - i_);
            std::size_t k = j;
            while (k < line_.size() && blank(line_[k]))
                ++k;
            if (k < line_.size() && line_[k] == '=') {
                t.kind = TokenKind::Assign;
                ++k;
                while (k < line_.size() && blank(line_[k]))
                    ++k;
                const std::size_t e = valueEnd(line_, k);
                t.text = line_.substr(k, e - k);
                i_ = e;
            } else if (k < line_.size() && line_[k] == ':') {
                t.kind = TokenKind::Comment;  // a label: "MARKE1:"
                i_ = k + 1;
            } else if (k < line_.size() && line_[k] == '(') {
                t.kind = TokenKind::Name;
                const std::size_t e = groupEnd(line_, k);
                t.text = line_.substr(k, e - k);
                i_ = e;
            } else {
                t.kind = TokenKind::Name;
                i_ = j;
            }
            t.end = i_;
            return t;
        }
        t.letter = asciiUpper(c);
        while (j < line_.size() && blank(line_[j]))
            ++j;
        std::size_t k = j;
        if (readShortNumber(line_, k, t.value, &t.digits, &t.point)) {
            std::size_t e = k;
            while (e < line_.size() && blank(line_[e]))
                ++e;
            if (e < line_.size() && line_[e] == '=' && !t.point) {
                // A numbered parameter: "R1=5".
                t.kind = TokenKind::Assign;
                t.name = line_.substr(i_, k - i_);
                ++e;
                while (e < line_.size() && blank(line_[e]))
                    ++e;
                const std::size_t v = valueEnd(line_, e);
                t.text = line_.substr(e, v - e);
                i_ = v;
            } else if (k < line_.size() && line_[k] == '.') {
                // A second point: a mistyped number ("X1.2.3"), not an expression.
                while (k < line_.size() && (line_[k] == '.' || is(line_[k], kDigit)))
                    ++k;
                t.kind = TokenKind::Bad;
                i_ = k;
            } else {
                t.kind = TokenKind::Word;
                i_ = k;
            }
            t.end = i_;
            return t;
        }
        if (j < line_.size() && line_[j] == '=') {
            t.kind = TokenKind::Assign;
            t.name = line_.substr(i_, 1);
            ++j;
            while (j < line_.size() && blank(line_[j]))
                ++j;
            const std::size_t e = valueEnd(line_, j);
            t.text = line_.substr(j, e - j);
            i_ = e;
            t.end = i_;
            return t;
        }
        if (j < line_.size() && (line_[j] == '#' || line_[j] == '[' || line_[j] == '-' || line_[j] == '+')) {
            // A word whose value is an expression or a variable: "X#1", "Z-[#2]".
            t.kind = TokenKind::Macro;
            i_ = j;
            t.end = i_;
            return t;
        }
        t.kind = TokenKind::Bad;  // a letter alone
        i_ = j;
        t.end = t.start + 1;
        return t;
    }
    if (c == '(') {  // Siemens: a group outside an assignment, read over
        t.kind = TokenKind::Comment;
        i_ = groupEnd(line_, i_);
        t.end = i_;
        return t;
    }
    switch (c) {
    case '#': case '[': case ']': case '$': case '=': case '*': case '+': case '-': case ',': case '<': case '>':
    case '"': case ':': case '.':
        t.kind = TokenKind::Macro;
        break;
    default:
        t.kind = is(c, kDigit) ? TokenKind::Macro : TokenKind::Bad;
        break;
    }
    ++i_;
    // A character of more bytes is one token.
    if (static_cast<unsigned char>(c) >= 0xC0)
        while (i_ < line_.size() && (static_cast<unsigned char>(line_[i_]) & 0xC0) == 0x80)
            ++i_;
    t.end = i_;
    return t;
}

} // namespace vordex::nc
