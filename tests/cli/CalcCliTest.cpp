// vordex-cli calc as a script runs it: a real process, stdout and exit code.

#include "tests/cli/CliRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

vordex::test::CliResult run(const std::vector<std::string>& args) { return vordex::test::runCli(args); }

} // namespace

TEST(CalcCli, EvaluatesLikeTheCalculatorBar)
{
    // Exit code 0 comes with the result, 1 with an error number, a tab and its message on standard
    // output, and 2 with no output for wrong usage. Three decimals are the default, so 1/3 gives
    // 0.333, while --decimals 0 rounds 99.6 to 100. Angles are degrees unless --rad is given:
    // SIN30 is 0.5, or -0.988 in radians.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string out;
    } cases[] = {
        {{"calc", "1/3"}, 0, "0.333\n"},
        {{"calc", "--decimals", "5", "1/3"}, 0, "0.33333\n"},
        {{"calc", "--decimals", "0", "99.6"}, 0, "100\n"},
        {{"calc", "SIN30"}, 0, "0.5\n"},
        {{"calc", "--rad", "SIN30"}, 0, "-0.988\n"},
        {{"calc", "--normal", "1234.5"}, 0, "1.2345E+03\n"},
        {{"calc", "--value", "0.1+0.2"}, 0, "0.30000000000000004\n"},
        {{"calc", "--value", "(0.1+0.2)"}, 0, "0.29999999999999999\n"},
        {{"calc", "--value", "--rad", "ACOS-1"}, 0, "3.14159265358979\n"},   // through the working text
        {{"calc", "2 * 3"}, 0, "6\n"},
        {{"calc", ""}, 0, "0\n"},
        {{"calc", "--", "-2+5"}, 0, "3\n"},
        {{"calc", "--", "--3"}, 1, "20\tHibás adat\n"},
        {{"calc", "1/0"}, 1, "1\t0-val való osztás\n"},
        {{"calc", "3+"}, 1, "19\t\n"},
        {{"calc", "-2^2"}, 2, ""},                      // an option, unless after --
        {{"calc"}, 2, ""},
        {{"calc", "1", "2"}, 2, ""},
        {{"calc", "--decimals"}, 2, ""},
        {{"calc", "--decimals", "10", "1"}, 2, ""},
        {{"calc", "--decimals", "x", "1"}, 2, ""},
        {{"calc", "--bogus", "1"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        // The last argument names the failing case; a call without further arguments is labelled
        // "calc".
        const std::string what = c.args.size() > 1 ? c.args.back() : "calc";
        EXPECT_EQ(r.code, c.code) << what;
        EXPECT_EQ(r.out, c.out) << what;
    }
}

// A result that cannot be written is a failure, not a success without output.
TEST(CalcCli, FullStandardOutputFails)
{
    // Results and evaluation errors both go to standard output, so both must notice a failed
    // write. 1/0 ends with code 1 in either case; there only the message on standard error shows
    // that the write failure was reported.
    for (const char* expression : {"1+2", "1/0"}) {
        auto r = vordex::test::runCli({"calc", expression}, {.stdoutFile = "/dev/full"});
        EXPECT_EQ(r.code, 1) << expression;
        EXPECT_EQ(r.err, "vordex-cli: írási hiba a kimeneten\n") << expression;
    }
}
