// vordex-cli calc as a script runs it: a real process, stdout and exit code.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Result {
    int code = -1;
    std::string out;
};

std::string quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

Result run(const std::vector<std::string>& args)
{
    std::string cmd = quote(VORDEX_CLI);
    for (const auto& a : args)
        cmd += " " + quote(a);
    cmd += " 2>/dev/null";
    Result r;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(CalcCli, EvaluatesLikeTheCalculatorBar)
{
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
        const Result r = run(c.args);
        const std::string what = c.args.size() > 1 ? c.args.back() : "calc";
        EXPECT_EQ(r.code, c.code) << what;
        EXPECT_EQ(r.out, c.out) << what;
    }
}
