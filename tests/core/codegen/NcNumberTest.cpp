/*
 * Tables of fixed cases pin down how numbers are written into an NC program and how decimal texts
 * are read, strictly or from their beginning. Each failure prints its input, and the loops go on
 * after it, so one wrong row does not hide the others.
 */
#include "core/textio/DecimalText.h"
#include "core/codegen/NcNumber.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vordex;

// Halves are real ties only where binary holds them exactly: 0.375 is 37.5 hundredths and goes to
// the even 38, 0.125 is 12.5 and goes to 12.
TEST(NcNumber, Format)
{
    struct Case { double value; int factor; int decimals; const char* text; } cases[] = {
        {10, 1, 3, "10"},
        {-5, 2, 3, "-10"},                 // diameter
        {12.3456, 1, 3, "12.346"},
        {0.125, 1, 2, "0.12"},             // ties to the even neighbour
        {0.375, 1, 2, "0.38"},
        {2.5, 1, 0, "2"},
        {3.5, 1, 0, "4"},
        {-0.125, 1, 2, "-0.12"},
        {0.00005, 1, 6, "5E-5"},           // exponent form below 0.0001
        {0.000015, 1, 6, "1.5E-5"},
        {-0.000015, 1, 6, "-1.5E-5"},
        {0.0001, 1, 6, "0.0001"},
        {0.00004, 1, 4, "0"},
        {-0.0004, 1, 3, "0"},              // never "-0"
        {-0.0, 1, 3, "0"},
        {1.10, 1, 3, "1.1"},               // no trailing zeros
        {100, 1, 6, "100"},
        {0.1, 1, 6, "0.1"},
        {1e-7, 1, 6, "0"},
        {0.7071067811865476, 1, 4, "0.7071"},
        {999999, 2, 3, "1999998"},
        {123456789.123456, 1, 6, "123456789.123456"},
        {1234567890.1234567, 1, 6, "1234567890.12346"},  // 15 significant digits
        {1e15, 1, 0, "1E15"},
        {-2.5e20, 1, 3, "-2.5E20"},
        {1.005, 1, 2, "1"},                // 1.00499999... in binary
        {5, 1, 9, "5"},                    // decimals held to 6
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNcNumber(c.value, c.factor, c.decimals), c.text) << c.value << " x" << c.factor << " @" << c.decimals;
}

TEST(NcNumber, NeverInfOrNanForFiniteInput)
{
    // Twice the largest double overflows to infinity, so the product cannot simply be printed.
    for (double v : {1.7976931348623157e308, -1.7976931348623157e308, 4.9e-324}) {
        std::string t = formatNcNumber(v, 2, 6);
        // The exponent letter is a capital E, so an n or i can only come from "inf" or "nan".
        EXPECT_EQ(t.find_first_of("ni"), std::string::npos) << t;
    }
}

// The whole text must be the number. Too large a value is refused, while one too small becomes 0.
TEST(DecimalText, Strict)
{
    struct Case { const char* text; std::optional<double> value; } cases[] = {
        {"5", 5}, {"-2.5", -2.5}, {"+3", 3}, {".5", 0.5}, {"5.", 5}, {"1e2", 100}, {"1E-2", 0.01},
        {"2,5", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"1 000", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt}, {"1e-999", 0},
        {" 5", std::nullopt}, {"5e", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal(c.text), c.value) << c.text;
}

// Reading stops where the number ends: "7e" gives 7, since an exponent without digits is not part
// of it. Overflow still gives no value, not the 1 before the exponent.
TEST(DecimalText, Leading)
{
    struct Case { const char* text; std::optional<double> value; } cases[] = {
        {"  12.5", 12.5}, {"-0.25 ", -0.25}, {"3abc", 3}, {"1e5x", 1e5}, {"7e", 7}, {"x1", std::nullopt},
        {"", std::nullopt}, {"LWPOLYLINE", std::nullopt}, {"1e400", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseLeadingDecimal(c.text), c.value) << c.text;
}
