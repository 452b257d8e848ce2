#pragma once
// Numbers as the calculator reads and writes them.
//
// The evaluator works on the expression as text: every intermediate result is
// written back into the text as a number of 15 significant digits and read
// again by the next stage. The result display rounds to a number of decimals
// or writes five significant digits in normal form.
//
// Everything here is independent of the C locale: `.` is always the decimal
// separator, whatever the user's regional settings.

#include <cstddef>
#include <string>
#include <string_view>

namespace vordex {

// What reading found at the start of a text.
struct NumberRead {
    // Characters consumed: the longest prefix that can still grow into a
    // number. Set also when the consumed text is not a complete number.
    std::size_t length = 0;
    // The consumed text is a complete number.
    bool valid = false;
    // The value; plus or minus infinity when the number is beyond the double
    // range (1E400), zero when it is too small to be told from it.
    double value = 0;
};

// Optional sign, digits, optional `.` and digits, optional exponent (E or e,
// optional sign, digits). At least one digit before or after the point makes a
// complete number ("5." and ".5" are numbers), and so does a complete
// exponent: "1E" and "1E+" are not. No leading blanks.
NumberRead readNumber(std::string_view text);

// The characters that, written right after a number text, would be read as
// part of it.
inline bool continuesNumber(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'E' || c == 'e';
}

// The working-text form of a finite value: 15 significant digits, no trailing
// zeros, no bare point; exponent notation ("1.5E20", "2E-7") outside
// 0.0001 <= |x| < 1E15. Zero (also negative zero) is "0". Empty for infinity
// and NaN, which no stage may write back.
std::string numberText(double value);

// Fixed notation with `decimals` places (0 to 9), halves away from zero, then
// trailing fraction zeros and a bare point removed. The halves are those of
// the shortest decimal that reads back as the value, so 2.675 rounds to 2.68
// like the user typed it. A result of more than 18 integer digits is written in
// exponent notation with the value's shortest digits ("1.5E20"). A result that
// rounds to zero is "0", never "-0". Empty for infinity and NaN.
std::string fixedText(double value, int decimals);

// Normal form: one digit, `.`, four digits, E, the exponent's sign and at least
// two exponent digits: 1234.5 is "1.2345E+03", zero "0.0000E+00". Rounded
// halves away from zero like fixedText. Empty for infinity and NaN.
std::string normalFormText(double value);

} // namespace vordex
