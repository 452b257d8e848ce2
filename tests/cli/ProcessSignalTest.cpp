// vordex-cli process stopped by a signal in the middle of a large drawing:
// the NC program it would have replaced stays as it was and no temporary
// file is left beside it.

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using vordex::test::TempDir;

namespace {

// One open polyline of `vertices` points, in the 2012 layout.
std::string largeDrawing(int vertices)
{
    std::string d = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n100\r\nAcDbPolyline\r\n90\r\n"
                    + std::to_string(vertices) + "\r\n70\r\n0\r\n";
    // A vertex takes at most 24 bytes (4 + 9 + 4 + 7), so 32 for each spares the string from
    // growing again in the loop.
    d.reserve(d.size() + std::size_t(vertices) * 32);
    // The two different moduli keep neighbouring points apart: vertex 999 is at 999.125, 22.5 and
    // vertex 1000 at 0.125, 23.5.
    for (int i = 0; i < vertices; ++i)
        d += "10\r\n" + std::to_string(i % 1000) + ".125\r\n20\r\n" + std::to_string(i % 977) + ".5\r\n";
    return d + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

std::vector<std::string> entries(const std::filesystem::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, and the caller compares the names with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

bool temporaryFileExists(const std::filesystem::path& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("p.vdo.tmp"))
            return true;
    return false;
}

pid_t startProcess(const std::string& source, const std::string& initDir)
{
    // The program is started directly rather than through a shell, so the returned pid is its own:
    // the signal reaches it and waitpid reports how it ended. A failed fork returns -1, which the
    // caller checks.
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(VORDEX_CLI, VORDEX_CLI, "process", source.c_str(), "--init-dir", initDir.c_str(), "--yes",
            static_cast<char*>(nullptr));
    ::_exit(127);
}

} // namespace

TEST(CliProcessSignal, StoppedRunKeepsTheOldProgram)
{
    TempDir dir;
    dir.write("r.dxf", largeDrawing(2000000));
    const std::string source = dir.write("p.vds", "^CODE,Eszterga\n^KONTUR,G0,,,G0,,,r.dxf\n").string();
    const std::string initDir = std::filesystem::path(VORDEX_CLI).parent_path().string();
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Written anew for each signal; with --yes a completed run would replace it, so the old
        // text afterwards shows that nothing was swapped in.
        dir.write("p.vdo", "OLD\r\n");
        const pid_t child = startProcess(source, initDir);
        ASSERT_GT(child, 0);
        // Stopped once the new program is being written, long before the
        // drawing's two million vertices are done.
        int status = 0;
        bool exited = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!temporaryFileExists(dir.path()) && std::chrono::steady_clock::now() < deadline) {
            // WNOHANG lets the loop go on looking for the temporary file while the child runs. If
            // the child has ended, this call also reaps it, and its pid must not be signalled any
            // more; the assertion after the loop returns before kill.
            if (::waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(exited) << "the run ended before it was stopped";
        ::kill(child, signal);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The program has to die of the signal itself; an ordinary exit, even with code 143 for
        // SIGTERM, would not pass.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(dir.read("p.vdo"), "OLD\r\n") << signal;
        // The exact listing shows that the temporary file seen during the run was removed before
        // the program ended.
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"p.vdo", "p.vds", "r.dxf"})) << signal;
    }
}
