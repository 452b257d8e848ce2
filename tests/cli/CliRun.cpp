/*
 * Builds a shell command line, runs it through popen and collects the results. Standard output
 * comes through the pipe and standard error through a randomly named temporary file, which is read
 * and removed after the process has ended.
 */
#include "tests/cli/CliRun.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace vordex::test {
namespace {

// Single quotes keep the shell from interpreting anything; a quote inside closes the string, adds
// an escaped one and reopens it, so it's becomes 'it'\''s'.
std::string quote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

CliResult runCli(const std::vector<std::string>& args, const CliOptions& options)
{
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() / ("vordex-cli-err-" + std::to_string(std::random_device{}()));
    std::string cmd = options.timeoutSeconds > 0 ? "timeout -s KILL " + std::to_string(options.timeoutSeconds) + " " : "";
    if (options.interruptAfterSeconds > 0)
        // --foreground: one signal to the program only, as a terminal's Ctrl+C
        // gives; otherwise timeout signals its whole group as well, and the
        // second SIGINT is the one that ends the program at once.
        cmd += "timeout --foreground -s INT -k 10 --preserve-status " + std::to_string(options.interruptAfterSeconds) + " ";
    cmd += quote(VORDEX_CLI);
    for (const auto& a : args)
        cmd += " " + quote(a);
    cmd += " 2>" + quote(errFile.string());
    if (!options.stdoutFile.empty())
        cmd += " >" + quote(options.stdoutFile);

    CliResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    // The result then keeps its defaults: code -1 and empty texts.
    if (!p)
        return r;
    if (options.readOutputAfterSeconds > 0)
        std::this_thread::sleep_for(std::chrono::seconds(options.readOutputAfterSeconds));
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    // Waits for the command to end, so the error file is complete when it is read below.
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The shell reports a killed command as 128 + 9 = 137, which is mapped to the same -1 as a
    // status without a normal exit.
    if (options.timeoutSeconds > 0 && r.code == 128 + SIGKILL)
        r.code = -1;

    std::ifstream in(errFile, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    // With an error code, a failed removal does not throw and the result is still returned.
    std::error_code ec;
    std::filesystem::remove(errFile, ec);
    return r;
}

} // namespace vordex::test
