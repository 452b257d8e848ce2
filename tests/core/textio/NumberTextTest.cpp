// Numbers as the calculator writes them into its working text and reads them
// back.

#include "core/textio/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vordex::numberText;
using vordex::readNumber;

TEST(CalcNumberText, FifteenSignificantDigits)
{
    // Rounding to 15 digits comes first and the form is chosen from the result: 999999999999999.5
    // rounds up to 1000000000000000, which has 16 digits, and so is written as 1E15. On the small
    // side 0.0001 is still plain and 0.00001 is not.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.141592653589793, "3.14159265358979"},
        {2.718281828459045, "2.71828182845905"},
        {0.1 + 0.2, "0.3"},
        {-2.5, "-2.5"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {999999999999999, "999999999999999"},
        {999999999999999.5, "1E15"},
        {1E15, "1E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-2.5E-7, "-2.5E-7"},
        {1.7976931348623157E308, "1.79769313486232E308"},
        {5E-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    // Neither has a text, and readNumber finds no number in the empty string, so such a result
    // cannot pass through the working text.
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(CalcNumberText, ReadsTheLongestNumberPrefix)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The length tells how far the reading got, even when it failed: "1E+" stops after 3
    // characters and "--3" after 1. An exponent out of range is still valid and gives infinity or
    // 0, so a valid result may be infinite.
    const struct {
        const char* text;
        std::size_t length;
        bool valid;
        double value;
    } cases[] = {
        {"12+3", 2, true, 12},
        {"-1.5*2", 4, true, -1.5},
        {"+7", 2, true, 7},
        {"1E5+1", 3, true, 1E5},
        {"1e-5", 4, true, 1E-5},
        {"2.5E+2X", 6, true, 250},
        {"5.", 2, true, 5},
        {".5", 2, true, 0.5},
        {"1.2.3", 3, true, 1.2},
        {"1E5E3", 3, true, 1E5},
        {"1E", 2, false, 0},
        {"1E+", 3, false, 0},
        {"1E+X", 3, false, 0},
        {"-", 1, false, 0},
        {"--3", 1, false, 0},
        {".", 1, false, 0},
        {"", 0, false, 0},
        {"E5", 0, false, 0},
        {"-E5", 1, false, 0},
        {"X", 0, false, 0},
        {"1E400", 5, true, inf},
        {"-1E400", 6, true, -inf},
        {"1E99999999999999999999", 22, true, inf},
        {"0.0001E-400", 11, true, 0},
        {"1E-400", 6, true, 0},
        {"4.94065645841247E-324", 21, true, 5E-324},
    };
    for (const auto& c : cases) {
        const auto r = readNumber(c.text);
        EXPECT_EQ(r.length, c.length) << c.text;
        EXPECT_EQ(r.valid, c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(r.value, c.value) << c.text;
        }
    }
}

TEST(CalcNumberText, WrittenTextReadsBackWhole)
{
    for (double v : {3.141592653589793, -1.0 / 3, 1E-5, 6.02214076E23, 1E300, -2.2250738585072014E-308}) {
        const std::string t = numberText(v);
        const auto r = readNumber(t);
        EXPECT_TRUE(r.valid) << t;
        EXPECT_EQ(r.length, t.size()) << t;
        // Rounding to 15 digits shifts a value by at most 5E-15 of itself, half the tolerance
        // allowed here.
        EXPECT_NEAR(r.value, v, std::fabs(v) * 1E-14) << t;
    }
}
