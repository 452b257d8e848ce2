#pragma once
// The words of one NC block, as the interpreter reads them: an address word
// (a letter and a number: "G01", "X-10.5"), an assignment ("CR=5",
// "X=AC(10)", "T=\"DRILL\"", "R1=5"), a name ("DIAMON", "CYCLE81(...)",
// "GOTOF"), a comment ("( ... )" in ISO, ";" to the end of the line in both
// dialects), a macro piece ("#1", "[", "$P_...", an operator), "/" and what
// no NC word can be. A plain walk over the bytes: no allocation.
//
// a-z count as A-Z. Blanks (every byte up to the space) separate words and
// may stand between a letter and its number ("X 10"). Lines come without
// their line end.
//
// The editor's colouring (core/nctext/SyntaxSpans.cpp) keeps a scanner of
// its own: it marks up whole macro expressions, keywords and strings the
// interpreter only steps over, and its spans are fixed byte for byte by its
// tests and the editor. The two agree where both read a word or a comment
// (NcLexerTest). The dialect is the editor's: its Siemens test (SiemensSor)
// decides.

#include "core/ncprogram/Interpreter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vordex::nc {

enum class TokenKind : std::uint8_t {
    End,      // nothing more on the line
    Word,     // letter + number
    Assign,   // name = value
    Name,     // a name of two letters or more, with its "( ... )" if one follows
    Comment,  // ( ... ) or ; ..., and what is read over as one: a label ("MARKE1:")
    Slash,    // "/"
    Macro,    // "#", "[", "]", "$", an operator, ",": what only a macro program holds
    Bad,      // what no NC word can be (a letter without a number, a stray byte)
};

struct NcToken {
    TokenKind kind = TokenKind::End;
    char letter = 0;        // Word: 'A'..'Z'
    double value = 0;       // Word: the number
    std::uint8_t digits = 0;  // Word: digits before the point ("T0101": 4)
    bool point = false;     // Word: the number has a decimal point
    std::string_view name;  // Assign: what stands before "="; Name: the name; as written
    std::string_view text;  // Assign: after "="; Name: the "( ... )" that follows, if any
    std::size_t start = 0;  // byte offsets in the line
    std::size_t end = 0;
};

class NcLexer {
public:
    NcLexer(std::string_view line, Dialect dialect) : line_(line), dialect_(dialect) {}
    // The next token; TokenKind::End at the end of the line (and after it).
    NcToken next();
    std::size_t position() const { return i_; }

private:
    std::string_view line_;
    Dialect dialect_;
    std::size_t i_ = 0;
};

// Reads a plain number ("-10.5", ".5", "+3", "7."): sign, digits, point,
// digits; at least one digit. `i` moves past it. No exponent.
bool readNumber(std::string_view text, std::size_t& i, double& value, std::uint8_t* digits = nullptr,
                bool* point = nullptr);
// The same, digit by digit for any length: the digits go into an integer
// mantissa while it is below 10^17 (those past it count as tens before the
// point and are dropped after it), the point's place a division by a power
// of ten. readNumber gives what this gives, bit for bit.
bool readNumberPlain(std::string_view text, std::size_t& i, double& value, std::uint8_t* digits = nullptr,
                     bool* point = nullptr);

// `text` is `upper` in any case (a-z count as A-Z).
bool sameName(std::string_view text, std::string_view upper);
// `text` begins with `upper` in any case.
bool startsWithName(std::string_view text, std::string_view upper);

} // namespace vordex::nc
