/*
 * Checks the text of a number in a table cell: padded on the left to the width, with a set number
 * of decimals, and with an exponent when very large.
 */
#include "core/tooltables/FixedCell.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(FixedCell, WidthDecimalsAndRounding)
{
    struct Case {
        double value;
        int width;
        int decimals;
        const char* text;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Width 0 adds no padding.
    const Case cases[] = {
        {12.345, 8, 3, "  12.345"},
        {100, 8, 3, " 100.000"},
        {-0.02, 8, 3, "  -0.020"},
        {-350.5, 8, 3, "-350.500"},
        {123456789.5, 8, 3, "123456789.500"},  // widens its cell
        {2.0005, 8, 3, "   2.001"},            // the half as written
        {-0.0001, 8, 3, "   0.000"},           // never "-0.000"
        {3, 0, 0, "3"},
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {-0.4, 0, 0, "0"},
        {1e30, 0, 0, "1E30"},
        {1.5e20, 8, 3, "  1.5E20"},  // beyond 18 whole digits as the calculator writes it
        {-1e300, 8, 3, "  -1E300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedCell(c.value, c.width, c.decimals), c.text) << c.value;
}
