#pragma once
// Runs vordex-cli as a shell user would: a real process, its standard
// output, standard error and exit code.

#include <string>
#include <vector>

namespace vordex::test {

struct CliResult {
    int code = -1;
    std::string out;
    std::string err;
};

// `stdoutFile`: standard output goes there instead (out stays empty).
CliResult runCli(const std::vector<std::string>& args, const std::string& stdoutFile = "");

} // namespace vordex::test
