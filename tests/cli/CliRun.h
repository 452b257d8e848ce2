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

struct CliOptions {
    std::string stdoutFile;   // standard output goes there instead (out stays empty)
    int timeoutSeconds = 0;   // killed after that many seconds (code -1), so that an
                              // input it would wait on or read for ever cannot hang the suite
    int interruptAfterSeconds = 0;  // SIGINT after that many seconds, as Ctrl+C sends it; the
                                    // exit code is then the program's own (killed 10 s later)
    int readOutputAfterSeconds = 0; // standard output is a pipe not read for that long at first,
                                    // as a slow consumer leaves it
};

CliResult runCli(const std::vector<std::string>& args, const CliOptions& options = {});

} // namespace vordex::test
