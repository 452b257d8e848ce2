#include "core/dnc/FramedReception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vordex {
namespace {

using Programs = std::vector<std::string>;

// The same reception in any pieces gives the same programs.
TEST(FramedReception, ProgramsBetweenTheMarks)
{
    const std::string reception = "leader\n%\nO1234\nG0 X0\nM30\n%\n\n%\n(REQ O5)\n%\n";
    const Programs expected = {"%\nO1234\nG0 X0\nM30\n%\n", "%\n(REQ O5)\n%\n"};
    for (const std::size_t piece : {1u, 2u, 5u, 1000u}) {
        FramedReception framing('%');
        Programs programs;
        for (std::size_t at = 0; at < reception.size(); at += piece)
            for (std::string& p : framing.feed(std::string_view(reception).substr(at, piece)))
                programs.push_back(std::move(p));
        EXPECT_EQ(programs, expected) << piece;
        EXPECT_FALSE(framing.open());
        EXPECT_EQ(framing.dropped(), 8u);  // "leader\n" and the empty line between
    }
}

// A program whose closing mark never comes is not a program: it stays open,
// for the caller to set aside when the reception ends.
TEST(FramedReception, UnclosedProgramStaysOpen)
{
    FramedReception framing('%');
    EXPECT_TRUE(framing.feed("%\nO1234\nG0").empty());
    EXPECT_TRUE(framing.feed(" X0\n").empty());
    EXPECT_TRUE(framing.open());
    EXPECT_EQ(framing.unfinished(), "%\nO1234\nG0 X0\n");
    // Another mark of a different framing is no end.
    FramedReception hash('#');
    EXPECT_TRUE(hash.feed("#\nO1\n%\nM30\n").empty());
    EXPECT_TRUE(hash.open());
    EXPECT_EQ(hash.feed("#"), Programs{"#\nO1\n%\nM30\n#\n"});
}

} // namespace
} // namespace vordex
