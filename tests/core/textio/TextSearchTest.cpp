/*
 * Checks the search that ignores case in UTF-8 text, forwards and backwards, with each match
 * written as a byte range.
 */
#include "core/textio/TextSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vordex;

namespace {

// "start-end" of the match, or "-".
std::string found(std::string_view text, std::string_view needle, std::size_t from, bool backwards)
{
    const std::optional<TextMatch> m = findIgnoringCase(text, needle, from, backwards);
    return m ? std::to_string(m->start) + "-" + std::to_string(m->end) : "-";
}

} // namespace

TEST(TextSearch, IgnoresCaseBothWays)
{
    // "G01 (őrlés)\ng01 ŐRLÉS": ő, é, Ő, É are two bytes each.
    const std::string text = "G01 (\xC5\x91rl\xC3\xA9s)\ng01 \xC5\x90RL\xC3\x89S";
    // Offsets count bytes, and the end is one past the match: őrlés is 7 bytes long and starts at
    // 5, giving 5-12. Backwards from 16, the match at 14-17 ends too late, so 0-3 is found.
    struct Case {
        const char* needle;
        std::size_t from;
        bool backwards;
        const char* expected;
    } cases[] = {
        {"g01", 0, false, "0-3"},
        {"g01", 1, false, "14-17"},
        {"G01", 15, false, "-"},
        {"\xC5\x90rl\xC3\xA9S", 0, false, "5-12"},   // Őrléss in mixed case
        {"\xC5\x91RL\xC3\xA9s", 6, false, "18-25"},
        {"g01", text.size(), true, "14-17"},
        {"g01", 16, true, "0-3"},                     // must end before `from`
        {"g01", 2, true, "-"},
        {"", 0, false, "-"},
        {"x", 99, false, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(text, c.needle, c.from, c.backwards), c.expected) << c.needle << " " << c.from;
}

TEST(TextSearch, BrokenBytesNeverMatchALetter)
{
    // The byte FF is passed over and the letter behind it found. A lone C5 is just the first byte
    // of ő and must not match it.
    EXPECT_EQ(found("\xFF" "a", "A", 0, false), "1-2");
    EXPECT_EQ(found("\xC5", "\xC5\x91", 0, false), "-");
}
