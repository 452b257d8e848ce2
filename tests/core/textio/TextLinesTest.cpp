/*
 * Checks TextLines, a range that cuts a text at its line feeds, in both of its modes, and that the
 * lines point into the text instead of being copies.
 */
#include "core/textio/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vordex;

namespace {

std::vector<std::string> linesOf(std::string_view text, LineEnds ends)
{
    std::vector<std::string> lines;
    for (std::string_view line : TextLines(text, ends))
        lines.emplace_back(line);
    return lines;
}

} // namespace

TEST(TextLines, CutAtLineFeedsOnly)
{
    using Lines = std::vector<std::string>;
    // Separate gives one line more than there are line feeds, so "a\n" yields "a" and "", and the
    // empty text one empty line. Terminate leaves out the empty piece after the last line feed, so
    // the empty text has no lines.
    struct Case { std::string text; Lines separated, terminated; } cases[] = {
        {"", {""}, {}},
        {"a", {"a"}, {"a"}},
        {"\n", {"", ""}, {""}},
        {"a\nb", {"a", "b"}, {"a", "b"}},
        {"a\n", {"a", ""}, {"a"}},
        {"a\n\n", {"a", "", ""}, {"a", ""}},
        {"\n\nb", {"", "", "b"}, {"", "", "b"}},
        {"a\r\nb\r\n", {"a\r", "b\r", ""}, {"a\r", "b\r"}},  // the CR stays in its line
        {"a\rb", {"a\rb"}, {"a\rb"}},                          // a lone CR ends nothing
        {"\xC5\x91\n\xFF", {"\xC5\x91", "\xFF"}, {"\xC5\x91", "\xFF"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(c.text, LineEnds::Separate), c.separated) << c.text;
        EXPECT_EQ(linesOf(c.text, LineEnds::Terminate), c.terminated) << c.text;
    }
}

TEST(TextLines, LinesAreViewsIntoTheText)
{
    const std::string text = "ab\ncd";
    auto it = TextLines(text).begin();
    EXPECT_EQ((*it).data(), text.data());
    ++it;
    // The second line starts at 3, after the two letters of ab and the line feed.
    EXPECT_EQ((*it).data(), text.data() + 3);
    EXPECT_EQ(++it, TextLines(text).end());
}
