// What the golden folders do not show: the dialect and machine the
// interpreter settles on, travel limits, the counts and names it returns,
// and the text's line ends.

#include "core/nctext/Tagolas.h"
#include "tests/core/ncprogram/RecordingSink.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vordex::nc {
namespace {

// The expected side is worked out by the editor's own SiemensProgram, not written beside each
// text, so this holds the two recognisers together: a change to either rule alone fails here. The
// texts pair marks with near misses, such as a lower case _n_wks_dir, a lone quote and an empty
// program.
TEST(Interpreter, RecognisesSiemensProgramsAsTheEditorDoes)
{
    const char* texts[] = {
        "G0 X1", "%_N_A_MPF\nG0 X1", "G0 X1\n;$PATH=/_N_MPF_DIR", "N10 T = \"DRILL\"", "T1 M6 ; comment",
        "(_N_WKS_DIR)", "%\nO100\nG0 X1\n%", "_n_wks_dir", "X1\n\nt=\"a\"", "\"", "",
    };
    for (const char* text : texts) {
        test::RecordingSink sink;
        const InterpretResult result = interpret(text, {}, sink);
        EXPECT_EQ(result.dialect == Dialect::Siemens, SiemensProgram("", text)) << text;
    }
}

// The marks looked for sixteen bytes at a time: generated programs, their
// marks anywhere in long and short lines, read as the editor reads them.
TEST(Interpreter, RecognisesGeneratedSiemensProgramsAsTheEditorDoes)
{
    static constexpr const char* kPieces[] = {
        "G0 X1 Y2 Z3", "%_N_A_MPF", "%", ";$PATH=/_N_MPF_DIR", "; comment", "T=\"DRILL\"", "\"", "(_N_WKS_DIR)",
        "_n_wks_dir", "_", "N10 G1 X100.125 Y-20.5 F300", "MSG(\"a\")", "O100", "t=\"a\"",
    };
    // A fixed seed gives the same programs in each run, so a failure can be repeated.
    std::mt19937 random(20270103);
    int siemens = 0;
    for (int program = 0; program < 3000; ++program) {
        std::string text;
        // Up to seven lines of up to three words, so empty programs and blank lines come up too.
        for (int l = int(random() % 8); l > 0; --l) {
            for (int w = int(random() % 4); w > 0; --w) {
                // Marks rare, so that many programs are ISO.
                const char* p = kPieces[random() % std::size(kPieces)];
                // A piece holding one of % ; _ or a quote is kept about one time in six and
                // otherwise becomes X1; plain pieces are kept as they are.
                text += random() % 6 == 0 || std::string_view(p).find_first_of("%;_\"") == std::string_view::npos
                            ? p
                            : "X1";
                text += ' ';
            }
            text += random() % 2 ? "\r\n" : "\n";
        }
        test::RecordingSink sink;
        const bool expected = SiemensProgram("", text);
        ASSERT_EQ(interpret(text, {}, sink).dialect == Dialect::Siemens, expected) << text;
        siemens += expected;
    }
    // Both dialects must turn up in at least a tenth of the programs, or the agreement above could
    // come from one answer given throughout.
    EXPECT_GT(siemens, 300);
    EXPECT_LT(siemens, 2700);
}

// X and Z without a Y word speak for a lathe, with G18 or with no plane at all; a Y word, G19, or
// Z alone gives a mill. In the last case the Y words stand in comments, and counting them would
// turn the answer to Mill.
TEST(Interpreter, GuessesTheMachine)
{
    const std::pair<const char*, MachineKind> cases[] = {
        {"G17 G0 X0 Y0 Z5", MachineKind::Mill},
        {"G18 G0 X40 Z2\nG1 Z-10", MachineKind::LatheDiameter},
        {"G18 G0 X40 Y0 Z2", MachineKind::Mill},
        {"G0 X40 Z2\nG1 Z-10", MachineKind::LatheDiameter},  // a lathe's G18 unwritten
        {"G19 G0 X40 Z2", MachineKind::Mill},
        {"G0 Z5\nG1 Z-1", MachineKind::Mill},
        {"(G18 Y)\nG0 X1 Z1 ; Y", MachineKind::LatheDiameter},  // comments do not count
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(guessMachine(text), kind) << text;
}

TEST(Interpreter, ReportsTravelOutsideTheLimitsOncePerBlock)
{
    // The limits are millimetres, minimum corner first. X120 passes 100 in block 2, and in block 3
    // Y-1 is an inch, so -25.4 passes -10. Block 4 leaves the range at Z254 and would again at
    // Z-3, which is -76.2 mm, yet it is told once.
    InterpretOptions options;
    options.limits = TravelLimits{{-10, -10, -50}, {100, 100, 50}};
    // After G20 the same numbers are inches: Z10 is 254 mm.
    const auto sink = test::run("G0 X0 Y0 Z10\nG1 X120 F100\nG20 G1 X1 Y-1\nG81 X2 Y1 Z-3 R0.1 F5", options);
    // Joined into one string, the messages are compared in number, order and wording at once.
    std::string told;
    for (const NcMessage& m : sink.messages)
        told += std::to_string(m.line) + ": " + m.text + "\n";
    EXPECT_EQ(told,
              "2: A mozgás kilép a gép munkaterületéről: X120 (megengedett: -10 … 100 mm)\n"
              "3: A mozgás kilép a gép munkaterületéről: Y-25.4 (megengedett: -10 … 100 mm)\n"
              "4: A mozgás kilép a gép munkaterületéről: Z254 (megengedett: -50 … 50 mm)\n");
}

TEST(Interpreter, AnArcOverTheLimitBetweenItsEndsIsReported)
{
    // Both ends of each arc lie at Y0, inside the limits, so checking end points alone would find
    // nothing. The first half circle about the origin runs counterclockwise through X0 Y10, past
    // the limit of 5; the second passes through Y-10, which -20 still allows.
    InterpretOptions options;
    options.limits = TravelLimits{{-20, -20, -20}, {20, 5, 20}};
    const auto sink = test::run("G0 X10 Y0\nG3 X-10 Y0 R10 F100\nG3 X10 Y0 R10", options);  // over the top, then under
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].line, 2u);
    EXPECT_EQ(sink.messages[0].text, "A mozgás kilép a gép munkaterületéről: Y10 (megengedett: -20 … 5 mm)");
}

TEST(Interpreter, ALatheToolWordIsToolAndOffset)
{
    // With three or four digits the last two are the offset and the rest is the tool: T101 is tool
    // 1 with offset 01. With one or two digits the whole number is the tool, so T12 is tool 12 and
    // not tool 0. The word makes a move by itself, without M6.
    const std::pair<const char*, int> cases[] = {{"T0101", 1}, {"T101", 1}, {"T1212", 12}, {"T5", 5}, {"T12", 12}};
    for (const auto& [word, tool] : cases) {
        InterpretOptions options;
        options.machine = MachineKind::LatheDiameter;
        const auto sink = test::run(word, options);
        ASSERT_EQ(sink.moves.size(), 1u) << word;
        EXPECT_EQ(sink.moves[0].tool, tool) << word;
    }
}

TEST(Interpreter, ASiemensLabelAndCornerWordsAreReadOver)
{
    // The label must not hide the G1 X5 behind it, and CHF, RND and SPOS must give neither a
    // message nor a move of their own, so one move is left.
    const auto sink = test::run("%_N_A_MPF\nMARKE1: G1 X5 F100 CHF=2 RND=1\nMARKE2: SPOS=0");
    EXPECT_TRUE(sink.messages.empty()) << sink.text;
    ASSERT_EQ(sink.moves.size(), 1u);
    EXPECT_EQ(sink.moves[0].to.x, 5);
}

TEST(Interpreter, RotaryAxesAreSaidOnceAndSurfaceSpeedIsMarked)
{
    // A90 in block 1 brings the message and B45 in block 3 brings no second one. The three moves
    // come from blocks 1, 3 and 5. G96 marks the moves after it and leaves S200 in the spindle
    // field, until G97 takes the mark away.
    const auto sink = test::run("G0 X0 Y0 A90\nG96 S200 M3\nG1 X10 B45 F100\nG97 S1000\nG1 X20");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].line, 1u);
    EXPECT_EQ(sink.messages[0].text, "Forgótengely (A, B, C): a pálya a forgatás nélkül, a lineáris tengelyeken látszik");
    ASSERT_EQ(sink.moves.size(), 3u);
    EXPECT_FALSE(sink.moves[0].surfaceSpeed);
    EXPECT_TRUE(sink.moves[1].surfaceSpeed);
    EXPECT_EQ(sink.moves[1].spindle, 200);
    EXPECT_FALSE(sink.moves[2].surfaceSpeed);
}

TEST(Interpreter, AnUnreadableCharacterIsShownOnlyWhenItIsOne)
{
    // The bytes C5 90 are one whole UTF-8 character and are shown as such. C5 alone is a cut-off
    // sequence and 7F a control character, so the message ends without them and stays readable
    // text. The block is dropped whole: its good G1 X1 makes no move.
    const std::pair<const char*, const char*> cases[] = {
        {"G1 X1 \xC5\x90", "Hibás mondat: érthetetlen szó: Ő"},
        {"G1 X1 \xC5", "Hibás mondat: érthetetlen szó"},
        {"G1 X1 \x7F", "Hibás mondat: érthetetlen szó"},
        {"G1 X1 @", "Hibás mondat: érthetetlen szó: @"},
    };
    for (const auto& [line, text] : cases) {
        const auto sink = test::run(line);
        ASSERT_EQ(sink.messages.size(), 1u) << line;
        EXPECT_EQ(sink.messages[0].text, text);
        EXPECT_TRUE(sink.moves.empty());
    }
}

TEST(Interpreter, CountsAndNamesWhatItTold)
{
    test::RecordingSink sink;
    const InterpretResult result =
        interpret("%_N_A_MPF\r\nT=\"MARO\" M6\r\nR1=2\r\nT=\"FURO\"\r\nM6\r\nG1 X1\r\nX\r\nT=\"MARO\" M6\r\n", {}, sink);
    EXPECT_EQ(result.dialect, Dialect::Siemens);
    EXPECT_EQ(result.machine, MachineKind::Mill);
    EXPECT_EQ(result.blocks, 8u);  // the last line end ends the last line
    EXPECT_EQ(result.moves, 4u);
    EXPECT_EQ(result.notDrawn, 1u);
    EXPECT_EQ(result.checks, 1u);  // the feed move without F
    EXPECT_EQ(result.errors, 1u);
    EXPECT_EQ(result.toolNames, (std::vector<std::string>{"MARO", "FURO"}));
    ASSERT_EQ(sink.moves.size(), 4u);
    EXPECT_EQ(sink.moves[0].tool, 1);
    EXPECT_EQ(sink.moves[1].tool, 2);
    EXPECT_EQ(sink.moves[1].line, 5u);
    EXPECT_EQ(sink.moves[3].tool, 1);
}

TEST(Interpreter, ABlockSteppedOverKeepsTheModalState)
{
    // The assignment and the two calls each give a message and no move. G91, G1 and F100 must
    // outlast them: three steps of X1 end at X3, while a lost G91 would end at X1.
    const auto sink = test::run("G91 G1 F100 X1\n#1=2\nG65 P10\nX1\nM98 P5\nG17 X1");
    ASSERT_EQ(sink.moves.size(), 3u);
    EXPECT_EQ(sink.moves[2].to, (Vec3{3, 0, 0}));
    EXPECT_EQ(sink.messages.size(), 3u);
}

TEST(Interpreter, MachineCoordinatesAreNoRapidIntoThePart)
{
    // The deepest feed is Z-1. The G53 and G28 blocks carry deeper numbers, but these must not be
    // compared with it; the plain rapid to Z-3 in block 6 must be.
    const auto sink = test::run("G0 X0 Y0 Z5\nG1 Z-1 F100\nG0 Z5\nG53 Z-100\nG91 G28 Z-50\nG90 G0 Z-3");
    std::string told;
    for (const NcMessage& m : sink.messages)
        if (m.text.starts_with("Gyorsmenet"))
            told += std::to_string(m.line) + ": " + m.text + "\n";
    EXPECT_EQ(told, "6: Gyorsmenet az anyagba: Z-3 mélyebb a program legmélyebb előtolásos mélységénél (Z-1)\n");
}

TEST(Interpreter, ALatheRapidIntoThePartIsOneInwardsPastTheSmallestCutAndBehindTheFace)
{
    struct Case {
        const char* program;
        const char* told;
    };
    // The smallest cut is taken from the whole program, later blocks included, and from where feed
    // moves end. In the second case the X50 told comes from block 7, after the rapid in block 6,
    // and the X40 where that cut starts does not count.
    const Case cases[] = {
        // The approach in front of the face, below the chamfer's diameter.
        {"G18\nG0 X60 Z5\nG0 X16 Z1\nG1 F0.15 X18 Z0\nG1 X20 Z-1\nZ-25\nG0 X60\nM30", ""},
        // Inwards behind the face, below the smallest diameter cut.
        {"G18\nG0 X52 Z2\nG1 Z-30 F0.2\nG0 X60\nG0 Z-10\nG0 X40\nG1 X50 Z-12\nM30",
         "6: Gyorsmenet az anyagba: X40 kisebb a program legkisebb előtolásos átmérőjénél (X50)\n"},
        // An outward rapid is never into the part.
        {"G18\nG0 X10 Z-5\nG0 X60\nG1 X50 Z-5 F0.2\nM30", ""},
        // In radius mode X is a radius.
        {"G18\nDIAMOF\nG0 X30 Z2\nG1 Z-20 F0.2\nG0 X35\nG0 Z-10\nG0 X20\nM30",
         "7: Gyorsmenet az anyagba: X20 kisebb a program legkisebb előtolásos sugaránál (X30)\n"},
    };
    InterpretOptions options;
    options.machine = MachineKind::LatheDiameter;
    for (const Case& c : cases) {
        const auto sink = test::run(c.program, options);
        std::string told;
        for (const NcMessage& m : sink.messages)
            if (m.text.starts_with("Gyorsmenet"))
                told += std::to_string(m.line) + ": " + m.text + "\n";
        EXPECT_EQ(told, c.told) << c.program;
    }
}

TEST(Interpreter, AStopSetElsewhereEndsTheReading)
{
    std::string program;
    for (int i = 0; i < 10000; ++i)
        program += "G1 X" + std::to_string(i) + " F100\n";
    std::atomic<bool> stop = false;
    InterpretOptions options;
    // The options keep a pointer to the flag, so setting it later reaches the second run without a
    // change to them, and the flag must outlive both runs.
    options.stop = &stop;
    test::RecordingSink sink;
    EXPECT_FALSE(interpret(program, options, sink).stopped);
    EXPECT_EQ(sink.moves.size(), 10000u);
    stop = true;
    test::RecordingSink stopped;
    const InterpretResult result = interpret(program, options, stopped);
    EXPECT_TRUE(result.stopped);
    // The flag is set before the second run begins. The bound leaves room for a reading that looks
    // at the flag only now and then, but not for one that reads on to the end.
    EXPECT_LT(stopped.moves.size(), 5000u);
    // Each block here makes one move, so the block count must stop where the moves did.
    EXPECT_EQ(result.blocks, stopped.moves.size());
}

TEST(Interpreter, ProgramEndStopsTheReading)
{
    // The M30 block itself is counted, the G0 X2 after it is neither counted nor told.
    test::RecordingSink sink;
    const InterpretResult result = interpret("G0 X1\nM30\nG0 X2", {}, sink);
    EXPECT_EQ(sink.moves.size(), 1u);
    EXPECT_EQ(result.blocks, 2u);
}

} // namespace
} // namespace vordex::nc
