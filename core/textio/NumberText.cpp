/*
 * Converts between doubles and text by way of a small decimal form: a sign, a string of
 * significant digits and a power of ten. The writers take their digits from std::to_chars in
 * scientific notation, parse them into that form and lay them out in positional or exponent
 * notation, so rounding to a number of places works on decimal digits and not on binary fractions.
 * Reading skips the decimal form: it scans the longest number-like prefix and leaves the
 * conversion to std::from_chars. No state is kept between calls.
 */
#include "core/textio/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vordex {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A finite value as decimal digits: digits[0].digits[1..] x 10^exponent, no
// leading or trailing zeros; no digits at all for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Parses the scientific text of std::to_chars ("-1.2345e+03").
Decimal parseScientific(std::string_view s)
{
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    // The point is passed over, so "-1.2345e+03" gives the digits "12345". A nonzero value has a
    // nonzero first digit here, so there are no leading zeros to strip.
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (isDigit(s[i]))
            d.digits += s[i];
    int exponent = 0;
    bool negativeExponent = false;
    // The first step skips the 'e'; a '+' matches neither branch and is ignored.
    for (++i; i < s.size(); ++i) {
        if (s[i] == '-')
            negativeExponent = true;
        else if (isDigit(s[i]))
            exponent = exponent * 10 + (s[i] - '0');
    }
    d.exponent = negativeExponent ? -exponent : exponent;
    // "1.50000000000000e+20" shrinks to "15". Zero loses its only digits, but a negative zero
    // keeps its sign flag, so callers test for empty digits before writing a '-'.
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

// The shortest digits that read back as the value.
Decimal shortestDecimal(double value)
{
    // The longest shortest-form double takes 24 characters, so the conversion cannot run out of
    // room.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return parseScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// Keeps `keep` significant digits, rounding the magnitude half up, that is the
// value halves away from zero. Zero or fewer digits kept leaves zero, or one
// unit of the first dropped position when that rounds up.
void roundDigits(Decimal& d, int keep)
{
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size()))
        return;
    // The value is below a tenth of the last kept unit and cannot round up: 0.004 to one decimal
    // gives keep = -1.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // With keep at 0 the leading digit itself decides: 0.5 to no decimals drops '5', and the carry
    // below makes it 1.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        // The carry runs left through nines: "9996" kept to three digits becomes "000", then
        // "1000" with the exponent one higher, and the trimming below leaves "1".
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// Positional notation of the digits: "123.45", "0.00012", "1200".
std::string positional(const Decimal& d)
{
    if (d.digits.empty())
        return "0";
    std::string s = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        s += "0.";
        s.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        s += d.digits;
        return s;
    }
    // Digits "12" with exponent 3 need four integer places and are padded to "1200"; "12345" with
    // exponent 2 is split after three, "123.45".
    const int integerDigits = d.exponent + 1;
    if (n <= integerDigits) {
        s += d.digits;
        s.append(static_cast<std::size_t>(integerDigits - n), '0');
    } else {
        s.append(d.digits, 0, static_cast<std::size_t>(integerDigits));
        s += '.';
        s.append(d.digits, static_cast<std::size_t>(integerDigits));
    }
    return s;
}

// Exponent notation as the working text has it: "1.5E20", "-2E-7".
std::string exponential(const Decimal& d)
{
    if (d.digits.empty())
        return "0";
    std::string s = d.negative ? "-" : "";
    s += d.digits[0];
    if (d.digits.size() > 1) {
        s += '.';
        s.append(d.digits, 1);
    }
    s += 'E';
    s += std::to_string(d.exponent);
    return s;
}

// A decimal exponent of unbounded length, saturated well beyond any double.
long long saturatedExponent(std::string_view digits, bool negative)
{
    long long e = 0;
    for (char c : digits) {
        e = e * 10 + (c - '0');
        // Capping inside the loop keeps the next multiplication by ten from overflowing, however
        // many digits follow.
        if (e > 1'000'000)
            e = 1'000'000;
    }
    return negative ? -e : e;
}

} // namespace

NumberRead readNumber(std::string_view text)
{
    NumberRead r;
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    bool digits = false;
    while (i < n && isDigit(text[i])) {
        ++i;
        digits = true;
    }
    // Index of the point, or of the end of the digits when there is none; the magnitude below is
    // measured from it.
    std::size_t point = i;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            digits = true;
        }
    }
    const std::size_t mantissaEnd = i;
    bool exponentComplete = true;
    std::string_view exponentDigits;
    bool negativeExponent = false;
    // An exponent letter can only continue a number that has digits already.
    if (digits && i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t start = i;
        while (i < n && isDigit(text[i]))
            ++i;
        exponentDigits = text.substr(start, i - start);
        exponentComplete = !exponentDigits.empty();
    }
    r.length = i;
    r.valid = digits && exponentComplete;
    if (!r.valid)
        return r;

    // from_chars takes no leading '+'; a '-' it does take.
    const char* first = text.data() + mantissaStart - (negative ? 1 : 0);
    const char* last = text.data() + i;
    double value = 0;
    auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc() && res.ptr == last) {
        r.value = value;
        return r;
    }
    // Out of range: tell overflow from underflow by the decimal magnitude of
    // the first significant digit.
    long long magnitude = 0;
    bool found = false;
    for (std::size_t k = mantissaStart; k < mantissaEnd && !found; ++k) {
        if (!isDigit(text[k]) || text[k] == '0')
            continue;
        found = true;
        // In "250" the 2 has magnitude 2; in "0.0025" the point is at 1 and the 2 at 4, giving -3.
        magnitude = k < point ? static_cast<long long>(point - k) - 1 : -static_cast<long long>(k - point);
    }
    const double sign = negative ? -1.0 : 1.0;
    // "0.001E400" gives -3 + 400, an overflow; "1000E-400" gives 3 - 400, an underflow.
    if (found && magnitude + saturatedExponent(exponentDigits, negativeExponent) > 0)
        r.value = sign * std::numeric_limits<double>::infinity();
    else
        r.value = sign * 0.0;
    return r;
}

std::string numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    char buf[64];
    // Precision 14 counts the digits after the point, which makes 15 in all.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    Decimal d = parseScientific(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    if (d.digits.empty())
        return "0";
    // Tested after rounding: 999999999999999.875 has already become 1 with exponent 15 and is
    // written "1E15".
    if (d.exponent >= -4 && d.exponent <= 14)
        return positional(d);
    return exponential(d);
}

std::string fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    const Decimal exact = shortestDecimal(value);
    Decimal d = exact;
    // exponent + 1 is the count of integer digits: 123.456 to one decimal keeps 2 + 1 + 1 = 4
    // digits and gives 123.5.
    roundDigits(d, d.exponent + 1 + decimals);
    if (d.digits.empty())
        return "0";
    if (d.exponent + 1 > 18)
        return exponential(exact);
    return positional(d);
}

std::string normalFormText(double value)
{
    if (!std::isfinite(value))
        return {};
    Decimal d = shortestDecimal(value);
    roundDigits(d, 5);
    std::string s = d.negative && !d.digits.empty() ? "-" : "";
    std::string digits = d.digits.empty() ? std::string("0") : d.digits;
    // Puts back the zeros that rounding trimmed: 1.5 is written "1.5000E+00", and 99999.5 carries
    // to "1.0000E+05".
    digits.resize(5, '0');
    s += digits[0];
    s += '.';
    s.append(digits, 1);
    s += 'E';
    s += d.exponent < 0 ? '-' : '+';
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude < 10)
        s += '0';
    s += std::to_string(magnitude);
    return s;
}

} // namespace vordex
