// The machine-word copy and comparison against memcpy and ==: every length
// around the word size, a difference at every position.

#include "core/textio/MachineWords.h"

#include <gtest/gtest.h>

#include <cstring>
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
