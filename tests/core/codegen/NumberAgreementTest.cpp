// The fast number reader and writer of code generation against the plain
// reference implementations, on millions of random and edge values (a fixed
// seed: a failure repeats).

#include "tests/core/codegen/ReferenceNumbers.h"
#include "core/textio/DecimalText.h"
#include "core/codegen/NcNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace vordex;
using vordex::test::referenceLeadingDecimal;
using vordex::test::referenceNcNumber;

namespace {

// The tests scale this: an eighth, 50000, for raw bit patterns and double, 800000, for built
// texts.
constexpr int kRounds = 400000;

// The order matters: tests that index with i % 4 mean the first four, 1, 2, -1 and -2. The rest
// are zero, larger factors and both ends of the 32-bit range.
std::vector<std::int32_t> factors()
{
    return {1, 2, -1, -2, 0, 3, 10, -7, 1000, 123456, std::numeric_limits<std::int32_t>::max(),
            std::numeric_limits<std::int32_t>::min()};
}

// Counts mismatches and reports the first few.
class Mismatches {
public:
    // Only the first text is held against the reference; the other two ways of writing are held
    // against that text. One value can therefore add up to three to the count. The count goes up
    // only on a difference, and after ten the reports stop while counting goes on.
    void check(double value, std::int32_t factor, int decimals)
    {
        const std::string fast = formatNcNumber(value, factor, decimals);
        std::string slow = referenceNcNumber(value, factor, decimals);
        if (fast != slow && ++count_ <= 10)
            ADD_FAILURE() << std::hexfloat << value << " x" << factor << " @" << decimals << ": " << fast
                          << " instead of " << slow;
        // The text has no terminating zero; its length comes from the returned end. Leftovers of
        // the previous write behind that end do not matter.
        char text[kMaxNcNumberLength];
        const char* end = writeNcNumber(text, value, factor, decimals);
        if (std::string(text, static_cast<std::size_t>(end - text)) != fast && ++count_ <= 10)
            ADD_FAILURE() << "written and formatted texts differ for " << std::hexfloat << value;
        end = NcNumberFormat(factor, decimals).write(text, value);
        if (std::string(text, static_cast<std::size_t>(end - text)) != fast && ++count_ <= 10)
            ADD_FAILURE() << "an axis format writes " << std::hexfloat << value << " x" << factor << " @"
                          << decimals << " otherwise";
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// Bitwise: -0 and 0 are told apart.
bool sameValue(const std::optional<double>& a, const std::optional<double>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Both have a value or neither has, so testing one is enough before both are read.
    return !a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

// The quick reader of plain drawing values, where it takes a text, agrees
// with the reference bit for bit, decimals included.
bool plainAgrees(std::string_view text, const std::optional<double>& slow, int slowDecimals)
{
    double value = 0;
    // No real count of decimals is negative, so a reader that takes the text but forgets to set
    // the count is caught.
    int decimals = -7;
    // A refusal counts as agreement, so a reader that refused everything would pass here.
    // PlainDecimalTakesTheCommonFormsOnly makes sure that the common forms are taken.
    if (!parsePlainDecimal(text, value, decimals))
        return true;
    return sameValue(value, slow) && decimals == slowDecimals;
}

} // namespace

TEST(NumberAgreement, NcNumberOnDrawingValues)
{
    // Decimals as drawings have them, every factor and every count of decimals.
    std::mt19937_64 rng(20240613);
    std::uniform_int_distribution<std::int64_t> mantissa(-2000000000000, 2000000000000);
    std::uniform_int_distribution<int> places(0, 12);
    const auto f = factors();
    Mismatches m;
    for (int i = 0; i < kRounds; ++i) {
        // A whole number shifted by up to twelve places: 82544284 with 6 places gives 82.544284.
        const double value = static_cast<double>(mantissa(rng)) / std::pow(10.0, places(rng));
        // Decimals run from -1 to 8, past both ends of the usable range. The cast comes before the
        // subtraction because rng() is unsigned and 0 - 1 would wrap.
        m.check(value, f[static_cast<std::size_t>(i) % f.size()], static_cast<int>(rng() % 10) - 1);
    }
    EXPECT_EQ(m.count(), 0);
}

TEST(NumberAgreement, NcNumberOnTies)
{
    // Binary fractions: the decimal halves that must go to the even neighbour.
    std::mt19937_64 rng(1250);
    std::uniform_int_distribution<std::int64_t> whole(-100000000, 100000000);
    const auto f = factors();
    Mismatches m;
    for (int i = 0; i < kRounds; ++i) {
        // Dividing by a power of two is exact here, so the halves are true ties: 1 / 2^3 is 0.125,
        // which at two decimals lies midway between 0.12 and 0.13.
        const double value = std::ldexp(static_cast<double>(whole(rng)), -static_cast<int>(rng() % 24));
        // Each value is written twice, once with a factor of one or two and either sign, and once
        // with a factor from the whole list.
        m.check(value, f[static_cast<std::size_t>(i) % 4], static_cast<int>(rng() % 8));
        m.check(value, f[static_cast<std::size_t>(i) % f.size()], static_cast<int>(rng() % 8));
    }
    EXPECT_EQ(m.count(), 0);
}

TEST(NumberAgreement, NcNumberOnAnyDouble)
{
    // Random bit patterns: every magnitude, exponent forms both ways (most
    // of them huge or tiny, whose digits the reference prints slowly).
    std::mt19937_64 rng(7);
    const auto f = factors();
    Mismatches m;
    for (int i = 0; i < kRounds / 8; ++i) {
        const double value = std::bit_cast<double>(rng());
        // A pattern with all exponent bits set, about one in 2048, is infinity or NaN, and the
        // comparison is for finite values.
        if (!std::isfinite(value))
            continue;
        m.check(value, f[static_cast<std::size_t>(i) % f.size()], static_cast<int>(rng() % 8));
    }
    // Magnitudes around the borders of the forms: 1E-4, 1, 1E15, 2^63.
    std::uniform_real_distribution<double> exponent(-12, 22);
    for (int i = 0; i < kRounds; ++i) {
        // The exponent is drawn evenly, not the value, so each power of ten from 1E-12 to 1E22
        // gets a like share. Values drawn evenly would nearly all lie close to the upper end.
        const double value = std::pow(10.0, exponent(rng)) * (rng() % 2 ? 1 : -1);
        m.check(value, f[static_cast<std::size_t>(i) % 4], static_cast<int>(rng() % 8));
    }
    EXPECT_EQ(m.count(), 0);
}

TEST(NumberAgreement, NcNumberOnEdges)
{
    std::vector<double> values = {0.0, -0.0, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, DBL_MAX, -DBL_MAX, 0.5, 1.5, 2.5,
                                  0.0005, 0.00005, 0.00015, 0.000105, 9.2e18, 1.8446744073709552e19};
    // Eight steps down and then sixteen values upwards give the eight doubles below a base, the
    // base itself and seven above it, each with both signs. nextafter is used because the spacing
    // changes at some bases: below 1.0 it is half of what it is above. The literal
    // 9.223372036854775807e18 becomes 2^63, the first double too large for a signed 64-bit
    // integer.
    for (double base : {1e-4, 1e-3, 1.0, 1e9, 1e12, 1e15, 1e16, 9.2e18, 9.223372036854775807e18, 1e19}) {
        double v = base;
        for (int i = 0; i < 8; ++i)
            v = std::nextafter(v, 0.0);
        for (int i = 0; i < 16; ++i) {
            values.push_back(v);
            values.push_back(-v);
            v = std::nextafter(v, DBL_MAX);
        }
    }
    Mismatches m;
    // 336 values with 12 factors and 12 counts of decimals make 48384 checks.
    for (double value : values)
        for (std::int32_t factor : factors())
            for (int decimals = -2; decimals <= 9; ++decimals)
                m.check(value, factor, decimals);
    EXPECT_EQ(m.count(), 0);
}

TEST(NumberAgreement, LeadingDecimal)
{
    // Texts built of the pieces that matter: blanks, a sign, digits with and
    // without a point (up to 20: both sides of 15), an exponent well formed
    // or not, something after the number.
    std::mt19937_64 rng(36);
    // Repeated empty strings are weights: half of the texts have no blank in front, and a third
    // have no sign.
    const char* const leads[] = {"", "", "", " ", "  ", "\t"};
    const char* const signs[] = {"", "", "-", "+", "--", "-."};
    const char* const exponents[] = {"", "", "", "e", "E5", "e-3", "e+300", "e-400", "e999", "E-", "e99999999999999999999"};
    const char* const tails[] = {"", "", "", " ", "x", "..", ".5", "\r", "1e"};
    int mismatches = 0;
    for (int i = 0; i < kRounds * 2; ++i) {
        std::string text = leads[rng() % std::size(leads)];
        text += signs[rng() % std::size(signs)];
        const int before = static_cast<int>(rng() % 12);
        // The first digit is 0 in about seven texts of ten, so that leading zeros, which add
        // nothing to the value, are common. No digit at all is possible too, which leaves texts
        // without a number.
        for (int d = 0; d < before; ++d)
            text += static_cast<char>('0' + (d == 0 && rng() % 3 ? 0 : rng() % 10));
        if (rng() % 4) {
            text += '.';
            const int after = static_cast<int>(rng() % 12);
            for (int d = 0; d < after; ++d)
                text += static_cast<char>('0' + rng() % 10);
        }
        if (rng() % 8 == 0)
            text += exponents[rng() % std::size(exponents)];
        text += tails[rng() % std::size(tails)];

        int fastDecimals = -7, slowDecimals = -7;
        const auto fast = parseLeadingDecimal(text, &fastDecimals);
        const auto slow = referenceLeadingDecimal(text, &slowDecimals);
        // Decimals are compared only where the reference found a number. The call without the
        // second argument must give the same value, and the plain reader gets the text with its
        // blanks and tail, which it must refuse or read alike.
        const bool same = sameValue(fast, slow) && (!slow || fastDecimals == slowDecimals) &&
                          sameValue(parseLeadingDecimal(text), slow) && plainAgrees(text, slow, slowDecimals);
        if (!same && ++mismatches <= 10)
            ADD_FAILURE() << '"' << text << "\": " << (fast ? std::to_string(*fast) : "none") << " @" << fastDecimals
                          << " instead of " << (slow ? std::to_string(*slow) : "none") << " @" << slowDecimals;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberAgreement, LeadingDecimalOfDrawingValues)
{
    // Values as CAD programs write them: shortest round trip and fixed decimals.
    std::mt19937_64 rng(2012);
    std::uniform_real_distribution<double> coordinate(-100000, 100000);
    int mismatches = 0;
    for (int i = 0; i < kRounds; ++i) {
        const double x = coordinate(rng) / std::pow(10.0, static_cast<int>(rng() % 6));
        char text[64];
        // Odd rounds write the shortest text that reads back as the same double, even rounds a
        // fixed 0 to 11 decimals. Neither ends in a zero byte, so the view below carries the
        // length.
        const auto end = i % 2 ? std::to_chars(text, text + sizeof text, x).ptr
                               : std::to_chars(text, text + sizeof text, x, std::chars_format::fixed,
                                               static_cast<int>(rng() % 12))
                                     .ptr;
        const std::string_view s(text, static_cast<std::size_t>(end - text));
        int fastDecimals = -7, slowDecimals = -7;
        const auto fast = parseLeadingDecimal(s, &fastDecimals);
        const auto slow = referenceLeadingDecimal(s, &slowDecimals);
        // Each of these texts holds a number, so the decimals are compared without a condition.
        if ((!sameValue(fast, slow) || fastDecimals != slowDecimals || !plainAgrees(s, slow, slowDecimals)) &&
            ++mismatches <= 10)
            ADD_FAILURE() << s;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberAgreement, PlainDecimalTakesTheCommonFormsOnly)
{
    // Taken.
    for (const char* text : {"82.544284", "-0.131886", "0.0", "-0.0", "7", ".5", "5.", "12345678.5",
                             "1234567.12345678", "0.00000001", "123456789012345", "-.25"}) {
        // The digits before and after the point count together: 1234567.12345678 has 15 and is
        // taken, while 1234567.123456789 in the list below has 16 and is not.
        double value = 0;
        int decimals = -7;
        EXPECT_TRUE(parsePlainDecimal(text, value, decimals)) << text;
        int slowDecimals = -7;
        const auto slow = referenceLeadingDecimal(text, &slowDecimals);
        EXPECT_TRUE(sameValue(value, slow) && decimals == slowDecimals) << text;
    }
    // Left to the general reader.
    for (const char* text : {"", "-", ".", "+1", " 1", "1e5", "1.2.3", "1,5", "2.5x", "1234567890123456",
                             "1234567.123456789", "\xB9" "1.5", "1.5\r"}) {
        // "+1", " 1" and "1e5" are numbers all the same; refusing them only passes them on. The
        // byte B9 is the character 9 with its top bit set, which a careless digit test could take
        // for a digit. Its literal is split because the hex escape would otherwise swallow the 1
        // after it.
        double value = 0;
        int decimals = -7;
        EXPECT_FALSE(parsePlainDecimal(text, value, decimals)) << text;
    }
}

TEST(NumberAgreement, LeadingDecimalInEveryWindow)
{
    // Every piece of longer texts, so that a number ends at every place
    // relative to the end of the text: nothing after the text may count.
    const std::string texts[] = {"123456789012.3456789012e5x", "-0.000000123456789", "  +98765.4321.5 ",
                                 "1.5E-3 99", "7777777777777777777777.7", "00000000000000012.5"};
    int mismatches = 0;
    for (const std::string& text : texts) {
        for (std::size_t from = 0; from < text.size(); ++from) {
            // The end runs from the start itself, an empty piece, up to and including the end of
            // the text.
            for (std::size_t to = from; to <= text.size(); ++to) {
                // A view, not a copy, so the rest of the text stays in memory right behind the
                // piece. A reader going past the end of "1.5" in "1.5E-3 99" would find E-3 and
                // return 0.0015.
                const std::string_view piece = std::string_view(text).substr(from, to - from);
                int fastDecimals = -7, slowDecimals = -7;
                const auto fast = parseLeadingDecimal(piece, &fastDecimals);
                const auto slow = referenceLeadingDecimal(piece, &slowDecimals);
                if ((!sameValue(fast, slow) || (slow && fastDecimals != slowDecimals)) && ++mismatches <= 10)
                    ADD_FAILURE() << '"' << piece << '"';
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}
