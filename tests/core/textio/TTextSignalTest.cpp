// A program stopped by a signal while it writes a file leaves neither a
// partial file under the final name nor its temporary file.
#include "core/textio/TText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace vordex;
using vordex::test::TempDir;

#ifndef _WIN32
namespace {

// A child that writes far more than one buffer to `name`, tells the parent
// through the pipe, and waits to be stopped.
pid_t writingChild(const std::string& name, int (&ready)[2])
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ScriptedDialogs d;
    d.answers = {DialogAnswer::Yes};
    TText t(d);
    bool ok = t.Uj(name);
    for (int i = 0; ok && i < 20000; ++i)
        ok = t.Ir("G1 X1.234 Y5.678 Z-1");
    const char c = ok ? '1' : '0';
    if (::write(ready[1], &c, 1) != 1 || !ok)
        ::_exit(2);
    for (;;)
        ::pause();
}

} // namespace

TEST(TTextSignal, StoppedWriterLeavesNoTrace)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (bool existed : {false, true}) {
            TempDir dir;
            const std::string name = dir.str("prog.vdo");
            if (existed)
                dir.write("prog.vdo", "OLD\r\n");
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = writingChild(name, ready);
            ASSERT_GT(child, 0);
            char c = 0;
            ASSERT_EQ(::read(ready[0], &c, 1), 1);
            ::close(ready[0]);
            ::close(ready[1]);
            ASSERT_EQ(c, '1');
            ::kill(child, signal);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                left.push_back(entry.path().filename().string());
            if (existed) {
                EXPECT_EQ(left, std::vector<std::string>{"prog.vdo"}) << signal;
                EXPECT_EQ(dir.read("prog.vdo"), "OLD\r\n") << signal;
            } else {
                EXPECT_TRUE(left.empty()) << signal;
            }
        }
    }
}
#endif
