// The CLI's option parser: which arguments are options, values, operands,
// and the first fault from the left, for the three ways commands mark their
// options; and what bad usage tells on stderr.
#include "cli/Options.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vordex::cli;

namespace {

using Takes = OptionSpec::Takes;

// Builds the demo command that both tests parse with. Named gets no options of its own, only
// --name as an option to refuse; the other two marks share one set of four.
CommandSyntax syntax(OptionMarks marks)
{
    CommandSyntax s;
    s.name = "demo";
    s.synopsis = "demo --port NÉV [--end KÓD] [--flag] ÁLLOMÁNY";
    s.marks = marks;
    if (marks == OptionMarks::Named) {
        s.alsoOptions = {"--name"};
    } else {
        // Only DoubleDash makes --port required, so the Dash cases can be about operands alone.
        // NonEmptyValue refuses "" as a missing value, where the plain Value of --name accepts it.
        // The range of --end includes both ends: 255 passes and 256 is invalid.
        s.options = {OptionSpec::valued("--port", Takes::NonEmptyValue, marks == OptionMarks::DoubleDash),
                     OptionSpec::numbered("--end", {0, 255}, "0 és 255 közötti"), OptionSpec::flag("--flag"),
                     OptionSpec::valued("--name", Takes::Value)};
    }
    return s;
}

// "ok --port=a [f]" or the fault: "Unexpected g", "Invalid --end 256".
std::string outcome(const CommandSyntax& s, const std::vector<std::string>& args)
{
    const ParseResult r = readOptions(s, args);
    if (r.error) {
        // Indexed by the numeric value of the error's kind, so the names must stand in the order
        // of its enumerators, and a new kind needs its name here too.
        static const char* const kinds[] = {"Unexpected", "MissingValue", "Invalid", "Missing"};
        std::string text = kinds[static_cast<int>(r.error->kind)];
        // Empty parts are left out, so an unexpected empty argument reads just "Unexpected" and a
        // missing operand just "Missing".
        if (!r.error->argument.empty())
            text += " " + r.error->argument;
        if (!r.error->value.empty())
            text += " " + r.error->value;
        return text;
    }
    std::string text = "ok";
    // Options come out in the order syntax() declares them, whatever order they were given in, and
    // a flag shows as "--flag=" with nothing after it. With Named the list is empty, so only
    // operands are printed.
    for (const OptionSpec& o : s.options)
        if (r.options->has(o.name))
            text += " " + std::string(o.name) + "=" + r.options->value(o.name);
    // The brackets keep an empty operand visible: {""} under Dash gives "ok []".
    for (const std::string& operand : r.options->operands())
        text += " [" + operand + "]";
    return text;
}

} // namespace

// Each case pins one rule through the text of outcome(). Pairs differing in order show that the
// leftmost fault wins: "--end 256 --bogus" reports the value, "--bogus --end 256" the unknown
// option. The same argument can change its meaning with the marks: "" is an operand under Dash but
// unexpected under the other two. Under Dash the first "--" is dropped and a second one is an
// operand.
TEST(CliOptions, ReadsArgumentsAsTheCommandsDo)
{
    struct Case {
        OptionMarks marks;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        // Options begin with "--" (process, tools, send, receive, ports).
        {OptionMarks::DoubleDash, {"--port", "a", "f"}, "ok --port=a [f]"},
        {OptionMarks::DoubleDash, {"f", "--port", "a", "--flag"}, "ok --port=a --flag= [f]"},
        {OptionMarks::DoubleDash, {"--port", "a", "--port", "b", "f"}, "ok --port=b [f]"},  // the last counts
        {OptionMarks::DoubleDash, {"--port", "--flag", "f"}, "ok --port=--flag [f]"},       // a value is what follows
        {OptionMarks::DoubleDash, {"--port", "a", "--name", "", "f"}, "ok --port=a --name= [f]"},
        {OptionMarks::DoubleDash, {"--port", "a", "-x"}, "ok --port=a [-x]"},
        {OptionMarks::DoubleDash, {"--port", "a", "--end", "255", "f"}, "ok --port=a --end=255 [f]"},
        {OptionMarks::DoubleDash, {"--port"}, "MissingValue --port"},
        {OptionMarks::DoubleDash, {"--port", "", "f"}, "MissingValue --port"},
        {OptionMarks::DoubleDash, {"--port", "a", "f", "g"}, "Unexpected g"},
        {OptionMarks::DoubleDash, {"--port", "a", "--bogus", "f"}, "Unexpected --bogus"},
        {OptionMarks::DoubleDash, {"--port", "a", ""}, "Unexpected"},
        {OptionMarks::DoubleDash, {"--port", "a", "--", "f"}, "Unexpected --"},
        {OptionMarks::DoubleDash, {"--port", "a", "--end", "256", "--bogus"}, "Invalid --end 256"},
        {OptionMarks::DoubleDash, {"--port", "a", "--end", "x1", "f"}, "Invalid --end x1"},
        {OptionMarks::DoubleDash, {"--port", "a", "--bogus", "--end", "256"}, "Unexpected --bogus"},
        {OptionMarks::DoubleDash, {"f"}, "Missing --port"},
        {OptionMarks::DoubleDash, {"--port", "a"}, "Missing"},
        // Options begin with "-" until "--" (calc).
        {OptionMarks::Dash, {"-2"}, "Unexpected -2"},
        {OptionMarks::Dash, {"--", "-2"}, "ok [-2]"},
        {OptionMarks::Dash, {"--", "--"}, "ok [--]"},
        {OptionMarks::Dash, {"1", "--"}, "ok [1]"},
        {OptionMarks::Dash, {"--", "--flag"}, "ok [--flag]"},
        {OptionMarks::Dash, {""}, "ok []"},
        {OptionMarks::Dash, {"-"}, "ok [-]"},
        {OptionMarks::Dash, {"", ""}, "Unexpected"},
        {OptionMarks::Dash, {}, "Missing"},
        // Only named options (the text tools): a sibling's option is refused.
        {OptionMarks::Named, {"--foo"}, "ok [--foo]"},
        {OptionMarks::Named, {"--name", "x", "f"}, "Unexpected --name"},
        {OptionMarks::Named, {""}, "Unexpected"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome(syntax(c.marks), c.args), c.expected) << ::testing::PrintToString(c.args);
}

TEST(CliOptions, BadUsageIsToldAsTheCommandTellsIt)
{
    // Repeats the synopsis from syntax() word for word, so the two must be changed together.
    const std::string usage = "Használat: vordex-cli demo --port NÉV [--end KÓD] [--flag] ÁLLOMÁNY\n";
    struct Case {
        std::vector<std::string> args;
        // Three forms when the command explains: an unexpected argument or a missing value gets a
        // reason and the usage, a value out of range gets its reason without the usage, and a
        // missing --port gets the usage alone.
        std::string explained;  // by a command that explains; one that does not tells the usage alone
    } cases[] = {
        {{"--port", "a", "f", "g"}, "vordex-cli: ismeretlen vagy fölösleges argumentum: g\n" + usage},
        {{"f", "--port"}, "vordex-cli: a(z) --port kapcsoló után hiányzik az érték\n" + usage},
        {{"--port", "a", "--end", "256", "f"}, "vordex-cli: --end 256: 0 és 255 közötti\n"},
        {{"f"}, usage},
    };
    for (bool explains : {true, false}) {
        CommandSyntax s = syntax(OptionMarks::DoubleDash);
        s.explains = explains;
        for (const Case& c : cases) {
            // A new stream for each case, as the comparison is with the whole text and earlier
            // messages would add up.
            std::ostringstream err;
            EXPECT_FALSE(parseOptions(s, c.args, err));
            // With explains off, all four faults give the same usage line, even the out-of-range
            // value that otherwise goes without it.
            EXPECT_EQ(err.str(), explains ? c.explained : usage) << ::testing::PrintToString(c.args);
        }
    }
    std::ostringstream err;
    const auto parsed = parseOptions(syntax(OptionMarks::DoubleDash), {"--port", "a", "--end", "7", "f"}, err);
    // Asserted because the result is dereferenced next; a failed parse gives a result that tests
    // false.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->number("--end"), 7);
    // A flag that was not given has no number: the answer is nullopt, not zero, which --end could
    // really hold.
    EXPECT_EQ(parsed->number("--flag"), std::nullopt);
    EXPECT_EQ(err.str(), "");
}
