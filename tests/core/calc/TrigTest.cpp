// Sine and cosine agree to the last bit with a correctly rounding C
// library, on every system: the table was taken from one (glibc), with the
// angle in degrees turned into radians as the calculator does it.

#include "core/calc/Trig.h"

#include <gtest/gtest.h>

namespace vordex {
namespace {

TEST(Trig, EveryBitAsACorrectlyRoundingLibraryGivesIt)
{
    struct Case {
        double degrees;
        double sin;
        double cos;
    } const cases[] = {
        {0, 0x0p+0, 0x1p+0},
        {0.001, 0x1.24d15211536dbp-16, 0x1.fffffffeb111dp-1},
        {15, 0x1.0907dc193069p-2, 0x1.ee8dd4748bf15p-1},
        {30, 0x1.fffffffffffffp-2, 0x1.bb67ae8584cabp-1},
        {33.299999999999997, 0x1.191984d01e95bp-1, 0x1.abeef145aa617p-1},
        {45, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1},
        {60, 0x1.bb67ae8584caap-1, 0x1.0000000000001p-1},
        {89.999999000000003, 0x1.fffffffffffffp-1, 0x1.2bd86451a6263p-26},
        {90, 0x1p+0, 0x1.1a62633145c07p-54},
        {90.000000999999997, 0x1.fffffffffffffp-1, -0x1.2bd8646e59d9dp-26},
        {120, 0x1.bb67ae8584cabp-1, -0x1.ffffffffffffcp-2},
        {135, 0x1.6a09e667f3bcdp-1, -0x1.6a09e667f3bccp-1},
        {180, 0x1.1a62633145c07p-53, -0x1p+0},
        {225, -0x1.6a09e667f3bccp-1, -0x1.6a09e667f3bcep-1},
        {270, -0x1p+0, -0x1.a79394c9e8a0ap-53},
        {315, -0x1.6a09e667f3bcep-1, 0x1.6a09e667f3bcbp-1},
        {359.5, -0x1.1df37c4954b75p-7, 0x1.fffb02599c9cdp-1},
        {360, -0x1.1a62633145c07p-52, 0x1p+0},
        {450, 0x1p+0, 0x1.60fafbfd97309p-52},
        {720, -0x1.1a62633145c07p-51, 0x1p+0},
        {-90, -0x1p+0, 0x1.1a62633145c07p-54},
        {-270, 0x1p+0, -0x1.a79394c9e8a0ap-53},
        {1234.5678, 0x1.b7bfd632b4641p-2, -0x1.ce62593ed21e8p-1},
        {100000, -0x1.f838b8c811c69p-1, 0x1.63a1a7e0b6c4cp-3},
        {1000000, -0x1.f838b8c81279ep-1, 0x1.63a1a7e0a6e0bp-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double x = c.degrees * 0.017453292519943295;
        EXPECT_EQ(calcSin(x), c.sin);
        EXPECT_EQ(calcCos(x), c.cos);
    }
}

} // namespace
} // namespace vordex
