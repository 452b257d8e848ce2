/*
 * Feeds hand-built moves and short NC programs to a SummarySink and checks the lengths, times,
 * extents, counts and text that come out. Moves and messages go into a sink first, and summary()
 * is then read for the totals gathered so far. Most tests build the moves directly, so each
 * expected figure can be worked out by hand; two run interpret() to cover the way from program
 * text to summary. summaryText() also needs the InterpretResult, which supplies facts about the
 * program beside the sink's totals.
 */
#include "core/ncprogram/Summary.h"

#include "core/ncprogram/Interpreter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vordex::nc {
namespace {

constexpr double kPi = 3.141592653589793;

// The feed is per minute unless the caller sets feedMode afterwards, and the tool stays at its
// default, which the summary lists as tool 0.
Move feedTo(Vec3 from, Vec3 to, double f)
{
    Move m;
    m.kind = MoveKind::Feed;
    m.from = from;
    m.to = to;
    m.feed = f;
    return m;
}

// The feed is fixed at 100, so the expected time of an arc is its length divided by 100. A turns
// value of 1 adds a full circle to what the end points describe.
Move arc(Vec3 from, Vec3 to, Vec3 centre, bool clockwise, Plane plane = Plane::XY, std::uint32_t turns = 0)
{
    Move m = feedTo(from, to, 100);
    m.kind = MoveKind::Arc;
    m.centre = centre;
    m.clockwise = clockwise;
    m.plane = plane;
    m.turns = turns;
    return m;
}

TEST(Summary, ArcsByTheirTrueLengthAndReach)
{
    struct Case {
        const char* what;
        Move move;
        // Length along the path, with the helix included: two turns at radius 5 give 20 pi in the
        // plane, and 2 mm of descent makes it hypot(20 pi, 2).
        double length;
        // Expected min and max of each axis over the whole curve. The end points alone are not
        // enough: the half circle from X10 to X-10 starts and ends at Y0 but reaches Y10.
        AxisRange x, y, z;
    } cases[] = {
        {"half circle ccw passes +Y", arc({10, 0, 0}, {-10, 0, 0}, {0, 0, 0}, false), 10 * kPi, {-10, 10}, {0, 10},
         {0, 0}},
        {"half circle cw passes -Y", arc({10, 0, 0}, {-10, 0, 0}, {0, 0, 0}, true), 10 * kPi, {-10, 10}, {-10, 0},
         {0, 0}},
        {"three quarters cw", arc({10, 0, 0}, {0, 10, 0}, {0, 0, 0}, true), 15 * kPi, {-10, 10}, {-10, 10}, {0, 0}},
        {"whole circle, one more turn, helix down 2", arc({5, 0, 0}, {5, 0, -2}, {0, 0, 0}, false, Plane::XY, 1),
         std::hypot(20 * kPi, 2), {-5, 5}, {-5, 5}, {-2, 0}},
        {"quarter in ZX from Z+ to X+ (ccw seen from +Y)", arc({0, 0, 4}, {4, 0, 0}, {0, 0, 0}, false, Plane::ZX),
         2 * kPi, {0, 4}, {0, 0}, {0, 4}},
        {"quarter in YZ cw", arc({0, 3, 0}, {0, 0, -3}, {0, 0, 0}, true, Plane::YZ), 1.5 * kPi, {0, 0}, {0, 3},
         {-3, 0}},
    };
    for (const Case& c : cases) {
        // A new sink for each case, since lengths, extents and counts add up over the moves a sink
        // receives.
        SummarySink sink;
        sink.move(c.move);
        const ProgramSummary& s = sink.summary();
        EXPECT_NEAR(s.feedLength, c.length, 1e-9) << c.what;
        const AxisRange* got[] = {&s.feedExtents.x, &s.feedExtents.y, &s.feedExtents.z};
        const AxisRange* want[] = {&c.x, &c.y, &c.z};
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(got[a]->min, want[a]->min, 1e-9) << c.what << " axis " << a;
            EXPECT_NEAR(got[a]->max, want[a]->max, 1e-9) << c.what << " axis " << a;
        }
        // One move counts as one arc, also when it makes two turns.
        EXPECT_EQ(s.arcs, 1u);
        EXPECT_NEAR(s.feedMinutes, c.length / 100, 1e-12) << c.what;
    }
}

TEST(Summary, MillimetresRadiiAndTimes)
{
    SummaryOptions options;
    // In mm per minute, so the 60 mm rapid below takes 0.01 min; the 6 seconds of the tool change
    // make 0.1 min.
    options.rapidRate = 6000;
    options.toolChangeSeconds = 6;
    SummarySink sink(options);

    // An inch move: 1 in at 10 in/min is 25.4 mm in 0.1 min.
    Move inch = feedTo({0, 0, 0}, {1, 0, 0}, 10);
    inch.units = Units::Inch;
    sink.move(inch);
    // A lathe's diameter 20 to 40: 10 mm of path; per revolution: 0.1 mm
    // times 500 rev/min, 0.2 min.
    Move lathe = feedTo({20, 0, 0}, {40, 0, 0}, 0.1);
    lathe.xIsDiameter = true;
    lathe.feedMode = FeedMode::PerRevolution;
    lathe.spindle = 500;
    sink.move(lathe);
    // Per revolution without S, and no F: length but no time.
    Move noSpindle = lathe;
    noSpindle.spindle = 0;
    sink.move(noSpindle);
    // With F0 this move has no rate either, so it is the second of the two counted in
    // feedsWithoutRate; its 3 mm still count as length.
    sink.move(feedTo({0, 0, 0}, {0, 0, -3}, 0));
    Move rapid;
    rapid.to = {0, 0, 60};
    sink.move(rapid);
    Move change;
    change.kind = MoveKind::ToolChange;
    change.tool = 3;
    sink.move(change);
    Move dwell;
    dwell.kind = MoveKind::Dwell;
    dwell.seconds = 1.5;
    sink.move(dwell);

    const ProgramSummary& s = sink.summary();
    // The lathe path of 10 mm appears twice because noSpindle is a copy of that move.
    EXPECT_NEAR(s.feedLength, 25.4 + 10 + 10 + 3, 1e-9);
    EXPECT_NEAR(s.feedMinutes, 0.1 + 0.2, 1e-12);
    EXPECT_EQ(s.feedsWithoutRate, 2u);
    EXPECT_NEAR(s.rapidLength, 60, 1e-12);
    EXPECT_NEAR(s.rapidMinutes, 0.01, 1e-12);
    EXPECT_NEAR(s.toolChangeMinutes, 0.1, 1e-12);
    EXPECT_NEAR(s.dwellMinutes, 0.025, 1e-12);
    EXPECT_NEAR(s.totalMinutes(), 0.435, 1e-12);
    // The lathe's X is a radius in the geometry; the rapid counts only for
    // all moves' extents.
    EXPECT_DOUBLE_EQ(s.feedExtents.x.max, 25.4);
    // The inch move sets both ends of X, 0 and 25.4 mm. The lathe moves run from radius 10 to 20
    // and fall inside; taken as diameters they would push the maximum to 40.
    EXPECT_DOUBLE_EQ(s.feedExtents.x.min, 0);
    EXPECT_DOUBLE_EQ(s.feedExtents.z.max, 0);
    EXPECT_DOUBLE_EQ(s.allExtents.z.max, 60);
}

TEST(Summary, ToolsInOrderOfUseAndMessages)
{
    SummarySink sink;
    Move m = feedTo({0, 0, 0}, {0, 0, -1}, 100);  // before any tool
    sink.move(m);
    // Only the first element names the tuple type; the braced lists after it are converted to it.
    for (const auto& [tool, line, length] : {std::tuple{1, 3, 5.0}, {2, 8, 7.0}, {1, 12, 2.0}}) {
        Move change;
        change.kind = MoveKind::ToolChange;
        change.tool = tool;
        change.line = static_cast<std::uint32_t>(line);
        sink.move(change);
        m = feedTo({0, 0, 0}, {length, 0, 0}, 100);
        m.tool = tool;
        sink.move(m);
    }
    sink.message({NcMessage::Kind::NotDrawn, 4, "a"});
    sink.message({NcMessage::Kind::Check, 5, "b"});
    sink.message({NcMessage::Kind::NotDrawn, 6, "c"});
    sink.message({NcMessage::Kind::Error, 7, "d"});
    const ProgramSummary& s = sink.summary();
    ASSERT_EQ(s.tools.size(), 4u);
    const std::tuple<int, unsigned, double> want[] = {{0, 0u, 1.0}, {1, 3u, 5.0}, {2, 8u, 7.0}, {1, 12u, 2.0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.tools[i].tool, std::get<0>(want[i]));
        EXPECT_EQ(s.tools[i].line, std::get<1>(want[i]));
        EXPECT_DOUBLE_EQ(s.tools[i].feedLength, std::get<2>(want[i]));
    }
    EXPECT_EQ(s.toolChanges, 3u);
    // The Check message is kept in the list of four but adds to neither counter.
    EXPECT_EQ(s.notDrawn, 2u);
    EXPECT_EQ(s.errors, 1u);
    ASSERT_EQ(s.messages.size(), 4u);
    EXPECT_EQ(messageLine(s.messages[3]), "7. sor: d");
}

TEST(Summary, TextOfAProgram)
{
    const char* program = "G0 X0 Y0 Z0\n"
                          "T1 M6\n"
                          "G0 X0 Y0 Z5\n"
                          "G1 Z-1 F100\n"
                          "G1 X30 Y40\n"
                          "G0 Z5\n"
                          "T2 M6\n"
                          "G0 X0 Y0\n"
                          "G1 Z-2 F200\n"
                          "G1 X10\n"
                          "G0 Z5\n"
                          "M30\n";
    SummarySink sink;
    // Feeds are 6 + 50 mm at F100 and 7 + 10 mm at F200, so 0.56 + 0.085 min, or 38.7 s, is shown
    // as 0:00:39. Rapids are 5 + 6 + 50 + 7 = 68 mm; the first G0 goes nowhere yet is one of the
    // five. Feed extents reach Z5 because the plunges start there.
    const InterpretResult result = interpret(program, {}, sink);
    EXPECT_EQ(summaryText(sink.summary(), result),
              "Program: ISO, maró\n"
              "Mondatok: 12, nem rajzolt: 0, hibás: 0\n"
              "Kiterjedés (mm), előtolás:\n"
              "  X       0.000 ..       30.000\n"
              "  Y       0.000 ..       40.000\n"
              "  Z      -2.000 ..        5.000\n"
              "Kiterjedés (mm), minden mozgás:\n"
              "  X       0.000 ..       30.000\n"
              "  Y       0.000 ..       40.000\n"
              "  Z      -2.000 ..        5.000\n"
              "Úthossz (mm): gyorsmenet 68.000, előtolás 73.000\n"
              "Mozgások: 5 gyorsmenet, 4 előtolás (ebből 0 ív), 2 szerszámcsere, 0 várakozás\n"
              "Becsült idő: 0:00:50 (előtolás 0:00:39, gyorsmenet 0:00:01, szerszámcsere 0:00:10, "
              "várakozás 0:00:00)\n"
              "  gyorsmenet 5000 mm/perc, szerszámcsere 5 mp\n"
              "Szerszámok:\n"
              "  T1 (2. sor): előtolás 56.000 mm\n"
              "  T2 (7. sor): előtolás 17.000 mm\n");
}

TEST(Summary, LatheExtentsAsDiameters)
{
    SummarySink sink;
    // The sink keeps X as a radius, 10 to 20 here, so the text has to double it to show 20 to 40.
    Move m = feedTo({40, 0, 0}, {20, 0, -30}, 0.2);
    m.xIsDiameter = true;
    sink.move(m);
    InterpretResult result;
    result.machine = MachineKind::LatheDiameter;
    const std::string text = summaryText(sink.summary(), result);
    EXPECT_NE(text.find("Program: ISO, eszterga, X átmérő\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  X (átmérő)      20.000 ..       40.000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Z              -30.000 ..        0.000\n"), std::string::npos) << text;
}

TEST(Summary, ALatheFeedsPerRevolutionUntilG94)
{
    // 60 mm at 0.15 mm a revolution and 1200 a minute, then 60 mm at 300 mm/min.
    const char* program = "G18\nS1200 M3\nG0 X20 Z2\nG1 Z-58 F0.15\nG94 G0 Z2\nG1 Z-58 F300\nM30";
    InterpretOptions options;
    // The program has no G95, so the per-revolution feed comes from the machine kind. Read as mm
    // per minute, F0.15 would make the first cut last 400 min instead of a third of a minute.
    options.machine = MachineKind::LatheDiameter;
    SummarySink sink;
    interpret(program, options, sink);
    EXPECT_NEAR(sink.summary().feedMinutes, 60 / (0.15 * 1200) + 60 / 300.0, 1e-9);
    EXPECT_EQ(sink.summary().feedsWithoutRate, 0u);
}

TEST(Summary, Durations)
{
    // The argument is in minutes, so 62.5 is one hour, two minutes and thirty seconds; a negative
    // time is shown as zero.
    EXPECT_EQ(durationText(0), "0:00:00");
    EXPECT_EQ(durationText(1.0 / 120), "0:00:01");  // half a second rounds up
    EXPECT_EQ(durationText(62.5), "1:02:30");
    EXPECT_EQ(durationText(-1), "0:00:00");
}

} // namespace
} // namespace vordex::nc
