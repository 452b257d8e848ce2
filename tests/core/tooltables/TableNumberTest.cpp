/*
 * Checks the text tableNumber makes of a double for a table cell: three decimals, right-aligned to
 * a given width, with a decimal point even under a locale that writes a comma.
 */
#include "core/tooltables/TableNumber.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace vordex;

TEST(TableNumber, ThreeDecimalsRightAligned)
{
    struct Case {
        double value;
        std::size_t width;
        const char* cell;
    };
    const Case cases[] = {
        {12.345, 8, "  12.345"},
        {-25.5, 7, "-25.500"},
        {0, 7, "  0.000"},
        {-0.0, 7, "  0.000"},
        {-0.0004, 6, " 0.000"},   // rounds to zero: no sign
        {2.0005, 8, "   2.001"},  // halves as written go up
        {-2.0005, 8, "  -2.001"},
        {100, 8, " 100.000"},
        {-350.5, 8, "-350.500"},
        {123456.5, 8, "123456.500"},  // widens its cell
        {1e20, 8, "    1E20"},        // beyond 18 integer digits
        {0.1, 6, " 0.100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tableNumber(c.value, c.width), c.cell) << c.value;
}

TEST(TableNumber, PointWhateverTheLocale)
{
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!set)
        set = std::setlocale(LC_ALL, "hu_HU.UTF-8");
    // setlocale returns null for a locale that is not installed; only when both are absent is the
    // test skipped.
    if (!set)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(tableNumber(-0.02, 8), "  -0.020");
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_ALL, "C");
}
