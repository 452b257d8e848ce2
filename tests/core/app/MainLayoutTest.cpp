#include "core/app/MainLayout.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(MainLayout, FirstLayoutNarrowsTheEditorByTwoThenStaysPut)
{
    MainLayout layout;
    int forras = layout.formShow(1017);
    EXPECT_EQ(forras, 504);
    EXPECT_EQ(layout.Vez1ElozoMeret, 504);

    auto w = layout.atmeretezes(1017, forras);
    EXPECT_EQ(w.vezerles1, 504);
    EXPECT_EQ(w.forras, 502);
    EXPECT_EQ(w.panel2, 1017 - 150 - 300 - 165);
    EXPECT_EQ(layout.Vez1ElozoMeret, 502);

    auto again = layout.atmeretezes(1017, w.forras);
    EXPECT_EQ(again.forras, 502);
}

TEST(MainLayout, UserSplitKeepsItsOffsetFromTheMiddle)
{
    MainLayout layout;
    int forras = layout.formShow(1000);
    forras = layout.atmeretezes(1000, forras).forras;  // 494
    int userSplit = forras - 100;                      // the user dragged the splitter left
    auto wider = layout.atmeretezes(1200, userSplit);  // half width grows by 100
    EXPECT_EQ(wider.forras, userSplit + 100);
    auto back = layout.atmeretezes(1000, wider.forras);
    EXPECT_EQ(back.forras, userSplit);
    EXPECT_EQ(layout.atmeretezes(999, back.forras).forras, userSplit - 1);  // 999/2 rounds towards zero
}

// The split kept between runs: its distance from where the layout puts the
// editor, the same before and after the first layout and at any width.
TEST(MainLayout, SplitOffsetBringsTheSplitBackAtAnyWidth)
{
    MainLayout layout;
    const int shown = layout.formShow(1000);
    EXPECT_EQ(layout.splitOffset(shown - 60), -60);
    const int settled = layout.atmeretezes(1000, shown - 60).forras;
    EXPECT_EQ(layout.splitOffset(settled), -60);

    MainLayout next;
    const int wider = next.formShow(1200) - 60;
    EXPECT_EQ(next.atmeretezes(1200, wider).forras, 1200 / 2 - 4 - 2 - 60);
}
