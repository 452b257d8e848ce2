/*
 * Checks where the main window opens and whether a remembered place can still be grabbed with the
 * mouse. The first table feeds command line options, the last run's geometry and a list of screens
 * into startPlacement and compares the whole result. The second tries the reachability rule alone,
 * at its exact limits. The fixed sizes and screens below are shared by both, so changing one
 * shifts the expected numbers.
 */
#include "core/app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vordex;

namespace {

constexpr WindowSize kDesigned{1001, 762};
constexpr WindowSize kMinimum{800, 600};
// The centred places in the table come from this rectangle, halves rounded down: (1920 - 1001) / 2
// gives 459 and (1040 - 762) / 2 gives 139.
constexpr ScreenRect kHome{0, 0, 1920, 1040};
const std::vector<ScreenRect> kOneScreen{kHome};
const std::vector<ScreenRect> kTwoScreens{kHome, {1920, 0, 1280, 984}};

// An argument left as nullopt stands for an option that was not given, so a row can set a single
// coordinate.
StartOptions commandLine(std::optional<int> w, std::optional<int> h, std::optional<int> x, std::optional<int> y)
{
    StartOptions options;
    options.width = w;
    options.height = h;
    options.x = x;
    options.y = y;
    return options;
}

} // namespace

TEST(WindowPlacement, CommandLineThenLastRunThenCentred)
{
    const auto none = std::nullopt;
    const StartOptions noArguments;
    // The values are left, top, width, height, maximised and the split offset, which goes into the
    // expected placement unchanged.
    const WindowGeometry last{100, 50, 1200, 800, false, -40};
    const WindowGeometry lastMaximised{100, 50, 1200, 800, true, 25};
    const WindowGeometry lastOnSecondScreen{2100, 100, 1000, 700, false, 0};
    const WindowGeometry lastSmall{100, 50, 640, 480, false, 0};
    // A title strip starting at -200 ends above the screen, so this place is given up and the 1000
    // x 700 window is centred at 460, 170.
    const WindowGeometry lastAboveTheTop{100, -200, 1000, 700, false, 0};
    // Unreachable by its left edge alone. With x given as 30 the remembered top of 100 is still
    // used, not the centred 170.
    const WindowGeometry lastFarRight{5000, 100, 1000, 700, false, 0};

    struct Case {
        const char* name;
        StartOptions options;
        std::optional<WindowGeometry> remembered;
        std::vector<ScreenRect> screens;
        StartPlacement expected;  // left, top, width, height, outer size given, maximised, split
    } cases[] = {
        {"first start: designed size, centred", noArguments, none, kOneScreen, {459, 139, 1001, 762, false, false, 0}},
        {"first start, x only: the top centred", commandLine(none, none, 10, none), none, kOneScreen,
         {10, 139, 1001, 762, false, false, 0}},
        {"first start, w below the minimum", commandLine(640, 480, none, none), none, kOneScreen,
         {560, 220, 800, 600, true, false, 0}},
        {"last run", noArguments, last, kOneScreen, {100, 50, 1200, 800, true, false, -40}},
        {"last run maximised", noArguments, lastMaximised, kOneScreen, {100, 50, 1200, 800, true, true, 25}},
        {"w h win, the place is the last run's", commandLine(900, 700, none, none), lastMaximised, kOneScreen,
         {100, 50, 900, 700, true, false, 25}},
        {"x y win, the size is the last run's", commandLine(none, none, 10, 20), last, kOneScreen,
         {10, 20, 1200, 800, true, false, -40}},
        {"on the second screen", noArguments, lastOnSecondScreen, kTwoScreens,
         {2100, 100, 1000, 700, true, false, 0}},
        {"second screen gone: centred, size kept", noArguments, lastOnSecondScreen, kOneScreen,
         {460, 170, 1000, 700, true, false, 0}},
        {"title bar above the screen", noArguments, lastAboveTheTop, kOneScreen, {460, 170, 1000, 700, true, false, 0}},
        {"x wins over an unreachable last place", commandLine(none, none, 30, none), lastFarRight, kOneScreen,
         {30, 100, 1000, 700, true, false, 0}},
        {"y kept, x centred", commandLine(none, none, none, 60), lastFarRight, kOneScreen,
         {460, 60, 1000, 700, true, false, 0}},
        {"x y far away still win", commandLine(none, none, 5000, 5000), last, kOneScreen,
         {5000, 5000, 1200, 800, true, false, -40}},
        {"too small a last size: the minimum", noArguments, lastSmall, kOneScreen,
         {100, 50, 800, 600, true, false, 0}},
        {"no screens known: the last place stands", noArguments, lastFarRight, {},
         {5000, 100, 1000, 700, true, false, 0}},
    };
    // kHome is passed apart from the list of screens, which may be empty; in that row no place can
    // be tested, so the remembered one is kept.
    for (const Case& c : cases)
        EXPECT_EQ(startPlacement(c.options, c.remembered, kDesigned, kMinimum, kHome, c.screens), c.expected) << c.name;
}

// The strip counts as 30 rows high: at top -20 its last 10 rows are visible, which is just enough.
// Across, 100 pixels must show, or the full width of a narrower window: 50 pixels at 1870 end
// exactly at 1920.
TEST(WindowPlacement, ReachableWhenEnoughOfTheTitleStripIsOnOneScreen)
{
    struct Case {
        int left, top, width;
        bool reachable;
    } cases[] = {
        {0, 0, 1000, true},
        {1820, 0, 1000, true},     // 100 pixels on the screen
        {1821, 0, 1000, false},    // 99
        {-900, 0, 1000, true},
        {0, 1030, 1000, true},     // 10 rows
        {0, 1031, 1000, false},
        {0, -20, 1000, true},      // the strip's lower 10 rows
        {0, -21, 1000, false},
        {1900, 0, 50, false},      // a narrow window: all of its width
        {1870, 0, 50, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reachable(c.left, c.top, c.width, kOneScreen), c.reachable) << c.left << "," << c.top;
}
