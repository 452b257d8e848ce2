#pragma once
// The line calculator's evaluator: one line of arithmetic in, a value, an
// error code and its Hungarian text out, plus the display text of a value.
//
// The expression is evaluated as text. The innermost parenthesised group is
// evaluated first and written back in place of the group as a number of 15
// significant digits, until no parenthesis is left. A text without
// parentheses goes through fixed stages, each writing its results back:
// PI, E, factorials, functions, powers, then + - * /. Precedence follows from
// that order, so 2^3^2 is 64 and 3-2^2 is -1, and a sign always belongs to the
// number after it (-2^2 is a power of -2, which is an error).
//
// Beyond the double range (200!, EXP1000, 1E400) there is no value to show:
// such an expression is "Hibás adat" (code 20). So is an expression longer
// than MaxHossz characters, and a number followed by a character that is no
// operator (3X4, 1.2.3).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vordex {

// What Kiertekel gives back. The value is meaningful only when code is 0.
struct CalcResult {
    double value = 0;
    std::uint8_t code = 0;
    std::string message;
};

class Szamologep {
public:
    // Error codes; the others (13 to 18) are never raised.
    enum Hiba : std::uint8_t {
        NullavalOsztas = 1,
        ZarojelHiba = 2,
        ZaroZarojelUtan = 3,
        Tangens = 4,
        Cotangens = 5,
        TermeszetesLogaritmus = 6,
        TizesLogaritmus = 7,
        FuggvenyElott = 8,
        ArcusSinus = 9,
        ArcusCosinus = 10,
        Negyzetgyok = 11,
        Hatvany = 12,
        Hianyos = 19,   // the expression ends where a number is expected; no text
        HibasAdat = 20,
    };

    // Longest expression, in characters after spaces and the like are removed.
    static constexpr std::size_t MaxHossz = 254;

    // "DEG" for degrees; any other text means radians.
    void SzogEgysegBeallit(std::string_view egyseg);
    // Decimals of the display, 0 to 9; values outside are taken as the
    // nearest end of that range.
    void TizedesekBeallit(int tizedesek);
    void NormalalakBeallit(bool normalalak);

    const std::string& SzogEgyseg() const { return szogEgyseg_; }
    int Tizedesek() const { return tizedesek_; }
    bool Normalalak() const { return normalalak_; }

    // Evaluates a UTF-8 expression under the current angle unit. An empty
    // expression (or one of blanks only) is 0 without error.
    CalcResult Kiertekel(std::string_view kifejezes) const;

    // The display text of a value under the current decimals and normal-form
    // settings; empty for infinity and NaN, which Kiertekel never gives
    // without an error.
    std::string EredmenyFormaz(double ertek) const;

    // The text of an error code; empty for 0, 13 to 19 and unknown codes.
    static std::string_view HibaSzoveg(int kod);

private:
    std::string szogEgyseg_ = "DEG";
    int tizedesek_ = 4;
    bool normalalak_ = false;
};

} // namespace vordex
