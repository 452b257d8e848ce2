// The lathe guess that skips what cannot change it gives what the plain
// reading of every line gives.

#include "core/ncprogram/MachineGuess.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vordex::nc {
namespace {

TEST(MachineGuess, AgreesWithThePlainReadingOnGeneratedPrograms)
{
    // Words that count, the same letters where they do not (names,
    // comments, values, macros) and what stands between them.
    static constexpr const char* kPieces[] = {
        "G18", "g18", "G 18", "G18.0", "G018", "G18.1", "G17", "g19", "G1", "G0", "G2", "X1.5", "x-2", "X 3",
        "Z-4.25", "z5", "Z", "X", "Y7", "y=1", "Y=AC(2)", "(G18 Y1)", "(X1 Z1", "; Y1 G17", "GOTO10", "IF[#1GT3]",
        "MSG(\"Y G18\")", "CR=5", "XY=3", "N10", "R1=G17", "DIAMON", "#1=G18", "G1 X1.2.3", "ZY", "/", "%", "\"",
        "\xC3\xA1", " ", "  ", "\t", "F100", "T0101", "M30",
    };
    std::mt19937 random(20270103);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> count(0, 6);
    int lathes = 0, mills = 0;
    for (int program = 0; program < 4000; ++program) {
        std::string text;
        const int lines = count(random) * 2;
        for (int l = 0; l < lines; ++l) {
            for (int w = count(random); w > 0; --w) {
                std::string p = kPieces[piece(random)];
                // Y words rare, so that many programs stay a lathe's.
                if ((p[0] == 'Y' || p[0] == 'y') && random() % 4 != 0)
                    p = "Z1";
                text += p;
                if (random() % 3 != 0)
                    text += ' ';
            }
            text += random() % 2 ? "\r\n" : "\n";
        }
        if (random() % 2 && !text.empty())
            text.pop_back();
        const MachineKind plain = plainGuessMachine(text);
        ASSERT_EQ(guessMachine(text), plain) << text;
        (plain == MachineKind::Mill ? mills : lathes)++;
    }
    EXPECT_GT(lathes, 500);
    EXPECT_GT(mills, 500);
}

} // namespace
} // namespace vordex::nc
