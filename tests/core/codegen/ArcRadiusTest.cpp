// The quick radius of an arc against the formula: wherever it is taken,
// the written digits and the side of the half circle must be the formula's.

#include "core/codegen/ArcRadius.h"
#include "core/codegen/NcNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace vordex;

namespace {

// Compares one arc; true when the quick way was taken.
bool agrees(double c, double t, int decimals, int& mismatches)
{
    double quick = 0;
    bool quickOver = false;
    if (!arcRadiusToWrite(c, t, decimals, quick, quickOver))
        return false;
    bool over = false;
    const double r = arcRadiusByAngle(c, t, over);
    const std::string written = formatNcNumber(r, 1, decimals);
    if ((formatNcNumber(quick, 1, decimals) != written || quickOver != over) && ++mismatches <= 10)
        ADD_FAILURE() << std::hexfloat << "c " << c << " t " << t << " @" << decimals << ": "
                      << formatNcNumber(quick, 1, decimals) << " instead of " << written;
    return true;
}

} // namespace

TEST(ArcRadius, WrittenAsTheFormulaWritesIt)
{
    // Drawings' arcs (chords of 0.01 to 1000, bulges of 0.001 to 1000),
    // then far wider ranges.
    std::mt19937_64 rng(4242);
    int mismatches = 0;
    int quick = 0;
    constexpr int kArcs = 200000;
    for (auto [chords, bulges] : {std::pair{2.0, 3.0}, {8.0, 8.0}}) {
        std::uniform_real_distribution<double> logChord(-chords, chords);
        std::uniform_real_distribution<double> logBulge(-bulges, bulges);
        for (int i = 0; i < kArcs; ++i) {
            const double c = std::pow(10.0, logChord(rng));
            const double t = std::pow(10.0, logBulge(rng));
            const bool taken = agrees(c, t, static_cast<int>(rng() % 7), mismatches);
            if (chords == 2.0 && taken)
                ++quick;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(quick, kArcs * 9 / 10);  // the quick way is the common one
}

TEST(ArcRadius, NearRoundingStepsAndHalfCircles)
{
    // Chords chosen so that the radius lies on a rounding step of the
    // written digits or a hair beside it, and bulges at and around 1.
    std::mt19937_64 rng(99);
    int mismatches = 0;
    const double offsets[] = {0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6};
    const double bulges[] = {1e-6, 0.1, 0.4142135623730951, 1 - 0x1p-29, 1 - 0x1p-31, 1 - 0x1p-53, 1,
                            1 + 0x1p-52, 1 + 0x1p-51, 1 + 0x1p-31, 1 + 0x1p-29, 2.414213562373095, 1e3, 1e6};
    for (double t : bulges)
        for (int decimals = 0; decimals <= kMaxNcDecimals; ++decimals)
            for (double offset : offsets)
                for (int i = 0; i < 40; ++i) {
                    const double steps = static_cast<double>(rng() % 100000) + 0.5 + offset;
                    const double radius = steps / std::pow(10.0, decimals);
                    agrees(radius * 4 * t / (1 + t * t), t, decimals, mismatches);
                }
    EXPECT_EQ(mismatches, 0);

    // Out of the quick way's reach: no length, no bulge, nonsense.
    double r = 0;
    bool over = false;
    for (auto [c, t] : {std::pair{0.0, 0.5}, {5.0, 0.0}, {5.0, 1.0}, {NAN, 0.5}, {5.0, INFINITY}, {1e300, 0.5}})
        EXPECT_FALSE(arcRadiusToWrite(c, t, 3, r, over)) << c << " " << t;
}
