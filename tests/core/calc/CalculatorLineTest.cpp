// The calculator bar's expression line: what each typed key does, and how
// the history keeps the entered expressions.

#include "core/calc/CalculatorLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vordex::EnterKey;
using vordex::EscKey;
using vordex::LineKey;
using vordex::lineKeyAction;
using vordex::rememberExpression;

namespace {

// One key press and the state of the line it meets; the expected action depends on these values
// alone.
struct KeyCase {
    const char* what;
    char32_t key;
    std::string line;
    std::string result;
    // True when the selection begins at the start of the line, as it does after Enter has put the
    // result there.
    bool selectionFromStart;
    LineKey action;
};

} // namespace

// Enter compares the line with the shown result: a differing, non-empty result is taken, while an
// equal or empty one makes the key do nothing. An empty line shows 0, which differs from "", so
// Enter takes it.
TEST(CalculatorLineTest, KeyActions)
{
    // With 6 selected, the four basic operators go to the end and continue the calculation as 6+.
    // A digit or ^ is inserted in the ordinary way and so replaces the 6.
    const std::vector<KeyCase> cases = {
        {"Esc clears", EscKey, "2*3", "6", false, LineKey::Clear},
        {"Esc on an empty line still clears", EscKey, "", "0", false, LineKey::Clear},
        {"Enter takes a differing result", EnterKey, "2*3", "6", false, LineKey::TakeResult},
        {"Enter takes the 0 of an empty line", EnterKey, "", "0", false, LineKey::TakeResult},
        {"Enter on its own result", EnterKey, "5", "5", true, LineKey::Swallow},
        {"Enter after an error", EnterKey, "1/0", "", false, LineKey::Swallow},
        {"Enter on an unfinished line", EnterKey, "3+", "", false, LineKey::Swallow},
        {"space", U' ', "2", "2", false, LineKey::Swallow},
        {"space over a selection", U' ', "6", "6", true, LineKey::Swallow},
        {"+ after Enter", U'+', "6", "6", true, LineKey::AppendAtEnd},
        {"- after Enter", U'-', "6", "6", true, LineKey::AppendAtEnd},
        {"* after Enter", U'*', "6", "6", true, LineKey::AppendAtEnd},
        {"/ after Enter", U'/', "6", "6", true, LineKey::AppendAtEnd},
        {"operator without a selection", U'+', "6", "6", false, LineKey::Insert},
        {"a power is no continuation", U'^', "6", "6", true, LineKey::Insert},
        {"a digit replaces the selection", U'7', "6", "6", true, LineKey::Insert},
        {"a letter", U'S', "", "0", false, LineKey::Insert},
        {"a decimal comma", U',', "1", "1", false, LineKey::Insert},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(lineKeyAction(c.key, c.line, c.result, c.selectionFromStart), c.action) << c.what;
}

// The entered expression goes to the top after its first equal item is removed. With a, b, a in
// the list, entering a removes the leading one and puts it back, so the later duplicate stays.
TEST(CalculatorLineTest, History)
{
    using List = std::vector<std::string>;
    struct Case {
        const char* what;
        List before;
        std::string expression;
        List after;
    };
    const std::vector<Case> cases = {
        {"first entry", {}, "2*3", {"2*3"}},
        {"newest on top", {"1+1"}, "2*3", {"2*3", "1+1"}},
        {"entered again moves up", {"a", "b", "c"}, "c", {"c", "a", "b"}},
        {"already on top", {"a", "b"}, "a", {"a", "b"}},
        {"only the first equal item goes", {"a", "b", "a"}, "a", {"a", "b", "a"}},
        {"comparison keeps case", {"sin30"}, "SIN30", {"SIN30", "sin30"}},
        {"empty line not kept", {"a"}, "", {"a"}},
        {"blank line not kept", {"a"}, " \t ", {"a"}},
    };
    for (const Case& c : cases) {
        // rememberExpression changes the list in place, so it works on a copy and the table stays
        // constant.
        List history = c.before;
        rememberExpression(history, c.expression);
        EXPECT_EQ(history, c.after) << c.what;
    }
}
