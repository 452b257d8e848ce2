// The calculator's display text of a value: fixed decimals or normal form.

#include "core/calc/Szamologep.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using vordex::Szamologep;

namespace {

struct Case {
    double value;
    int decimals;
    const char* text;
};

std::string format(double value, int decimals, bool normalForm)
{
    Szamologep calc;
    calc.TizedesekBeallit(decimals);
    calc.NormalalakBeallit(normalForm);
    return calc.EredmenyFormaz(value);
}

} // namespace

TEST(SzamologepFormat, FixedDecimals)
{
    const Case cases[] = {
        {2.5, 3, "2.5"},
        {1.0 / 3, 3, "0.333"},
        {2.0 / 3, 3, "0.667"},
        {100, 3, "100"},
        {99.6, 0, "100"},
        {1.0 / 3, 0, "0"},
        {1.0 / 3, 9, "0.333333333"},
        {1.0 / 3, 5, "0.33333"},
        {0.1 + 0.2, 9, "0.3"},
        {-7.25, 1, "-7.3"},          // halves away from zero
        {7.25, 1, "7.3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {2.675, 2, "2.68"},          // the half the user typed, not the binary 2.67499...
        {1.0005, 3, "1.001"},
        {9.9996, 3, "10"},
        {0.05, 1, "0.1"},
        {0.04, 1, "0"},
        {-0.0004, 3, "0"},           // never "-0"
        {-0.0, 3, "0"},
        {0, 0, "0"},
        {1E-9, 9, "0.000000001"},
        {1E-10, 9, "0"},
        {1200, 0, "1200"},           // an integer part is never shortened
        {16331239353195400, 3, "16331239353195400"},
        {123456789012345678.0, 3, "123456789012345680"},
        {999999999999999872.0, 0, "999999999999999900"},   // 18 integer digits, shortest digits
        {1E18, 3, "1E18"},                                  // 19: exponent form
        {1.5E20, 2, "1.5E20"},
        {-12345678901234567890.0, 2, "-1.2345678901234567E19"},
        {9.33262154439441E157, 3, "9.33262154439441E157"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.value, c.decimals, false), c.text) << c.value << " / " << c.decimals;
}

TEST(SzamologepFormat, NormalForm)
{
    const Case cases[] = {
        {1234.5, 3, "1.2345E+03"},
        {1234.5, 0, "1.2345E+03"},   // the decimals do not count
        {1, 3, "1.0000E+00"},
        {0, 3, "0.0000E+00"},
        {-0.0, 3, "0.0000E+00"},
        {-0.000123456, 3, "-1.2346E-04"},
        {9.99995, 3, "1.0000E+01"},
        {0.1 + 0.2, 3, "3.0000E-01"},
        {1E-300, 3, "1.0000E-300"},
        {6.02214076E23, 3, "6.0221E+23"},
        {-1E100, 3, "-1.0000E+100"},
        {1.7976931348623157E308, 3, "1.7977E+308"},   // rounded past the largest double
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.value, c.decimals, true), c.text) << c.value;
}

// Kiertekel never gives these without an error, but the display must not
// show them either way.
TEST(SzamologepFormat, NothingForInfinityAndNaN)
{
    for (bool normal : {false, true}) {
        EXPECT_EQ(format(std::numeric_limits<double>::infinity(), 3, normal), "");
        EXPECT_EQ(format(-std::numeric_limits<double>::infinity(), 3, normal), "");
        EXPECT_EQ(format(std::numeric_limits<double>::quiet_NaN(), 3, normal), "");
    }
}

// What the bar does with Enter: the shown result becomes the next expression
// and must read back as the same number.
TEST(SzamologepFormat, DisplayReadsBack)
{
    Szamologep calc;
    calc.TizedesekBeallit(9);
    for (const char* expr : {"1/3", "2^70", "10^25", "0-10^25", "PI*1E-3", "SQR1E100"}) {
        for (bool normal : {false, true}) {
            calc.NormalalakBeallit(normal);
            const auto first = calc.Kiertekel(expr);
            ASSERT_EQ(first.code, 0) << expr;
            const std::string shown = calc.EredmenyFormaz(first.value);
            const auto again = calc.Kiertekel(shown);
            EXPECT_EQ(again.code, 0) << expr << " -> " << shown;
            EXPECT_EQ(calc.EredmenyFormaz(again.value), shown) << expr;
        }
    }
}
