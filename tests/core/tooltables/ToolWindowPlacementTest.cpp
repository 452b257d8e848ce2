/*
 * Checks the size and position of the tool window, worked out from the main window's rectangle and
 * a width factor for the file kind.
 */
#include "core/tooltables/ToolWindowPlacement.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(ToolWindowPlacement, ShareOfTheMainWindowCentredOverIt)
{
    struct Case {
        ToolWindowRect main;
        ToolFileKind kind;
        ToolWindowRect own;
    };
    // In the first case 1000 wide gives 790 and 800 high gives 712. Half of what is left goes
    // before it: 100 + 105 = 205 and 50 + 44 = 94.
    const Case cases[] = {
        {{100, 50, 1000, 800}, ToolFileKind::Nct, {205, 94, 790, 712}},
        {{100, 50, 1000, 800}, ToolFileKind::Siemens, {225, 94, 750, 712}},
        {{0, 0, 1001, 801}, ToolFileKind::Other, {155, 44, 691, 713}},  // 690.69 and 712.89 rounded
        {{-1500, -20, 1200, 900}, ToolFileKind::Nct, {-1374, 29, 948, 801}},
        {{10, 10, 0, 0}, ToolFileKind::Nct, {10, 10, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toolWindowPlacement(c.main, toolWindowWidthFactor(c.kind)), c.own) << c.main.width;
}
