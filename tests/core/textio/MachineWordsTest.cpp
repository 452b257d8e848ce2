// The machine-word copy and comparison against memcpy and ==: every length
// around the word size, a difference at every position; the word's upper
// case against asciiUpper on each byte.

#include "core/textio/MachineWords.h"
#include "core/textio/AsciiText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

using namespace vordex;

TEST(MachineWords, CopyTextCopiesExactlyTheBytes)
{
    const std::string text = "G1 X123.456 Y-78.9 Z-2 CR=10.589 F200";
    for (std::size_t n = 0; n <= text.size(); ++n) {
        std::string to(text.size() + 16, '#');
        std::string expected = to;
        std::memcpy(expected.data() + 8, text.data(), n);
        copyText(to.data() + 8, text.data(), n);
        EXPECT_EQ(to, expected) << n;  // nothing outside the n bytes either
    }
}

TEST(MachineWords, SameTextAgreesWithEquality)
{
    const std::string text = "X819.912 Y21044.029 Z-2.5 R12.25";
    for (std::size_t n = 0; n <= text.size(); ++n) {
        const std::string a = text.substr(0, n);
        EXPECT_TRUE(sameText(a.data(), text.data(), n)) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string b = a;
            b[at] = static_cast<char>(b[at] ^ 0x80);
            EXPECT_EQ(sameText(a.data(), b.data(), n), std::string_view(a) == std::string_view(b)) << n << " " << at;
        }
    }
}

// Every ASCII byte in every lane, beside other ASCII bytes (among them the
// neighbours of 'a' and 'z', where a carry would show).
TEST(MachineWords, UpperAsciiWordAgreesWithAsciiUpper)
{
    std::mt19937 rng(7);
    const char edges[] = {'`', 'a', 'z', '{', '@', 'A', 'Z', '[', '\0', '\x7F'};
    for (int round = 0; round < 64; ++round) {
        char text[kTextWord];
        for (char& c : text)
            c = round < 10 ? edges[round] : static_cast<char>(rng() % 128);
        for (std::size_t lane = 0; lane < kTextWord; ++lane) {
            for (int byte = 0; byte < 128; ++byte) {
                char word[kTextWord];
                std::memcpy(word, text, kTextWord);
                word[lane] = static_cast<char>(byte);
                char upper[kTextWord];
                for (std::size_t i = 0; i < kTextWord; ++i)
                    upper[i] = asciiUpper(word[i]);
                ASSERT_EQ(upperAsciiWord(loadTextWord(word)), loadTextWord(upper)) << round << " " << lane << " " << byte;
            }
        }
    }
}
