// Folder rights, symbolic links and time zones: what only a POSIX test can
// set up here.

#include "core/dnc/DncConfig.h"
#include "core/dnc/LocalTime.h"
#include "core/dnc/RequestAnswer.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vordex {
namespace {

namespace fs = std::filesystem;

// A folder without write rights: root may write anywhere, so the check then
// runs in a child process as an unprivileged user. The child's exit code is
// 0 when the folder was refused as not writable and the other taken.
TEST(DncFolders, ReceiveFolderNotWritableRefused)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "zart");
    fs::create_directory(dir.path() / "nyitott");
    fs::create_directory(dir.path() / "ki");
    dir.write("DNC.ini", "[ZART]\nReceive=zart\nSend=ki\n[NYITOTT]\nReceive=nyitott\nSend=ki\n");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod((dir.path() / "zart").c_str(), 0555), 0);
    ASSERT_EQ(::chmod((dir.path() / "nyitott").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((dir.path() / "DNC.ini").c_str(), 0644), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        const DncConfig config = loadDncConfig(dir.path(), {"NYITOTT", "ZART"});
        const bool refused = config.errors.size() == 1
                             && config.errors[0].find("A(z) ZART gép Receive= mappája nem írható") != std::string::npos
                             && config.errors[0].find("jog") != std::string::npos;
        const bool other = config.machines.size() == 1 && config.machines[0].name == "NYITOTT";
        ::_exit(refused && other ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The check leaves nothing behind in a folder it could write.
    EXPECT_TRUE(fs::is_empty(dir.path() / "nyitott"));
}

// A symbolic link in the Send folder is followed only while it stays inside.
TEST(DncFolders, SymlinkLeadingOutRefused)
{
    test::TempDir dir;
    fs::create_directory(dir.path() / "ki");
    fs::create_directory(dir.path() / "ki" / "al");
    dir.write("TITOK.nc", "titok\n");
    dir.write("ki/al/BENT.nc", "G0\n");
    fs::create_symlink("../TITOK.nc", dir.path() / "ki" / "O1234.nc");
    fs::create_symlink(dir.path() / "TITOK.nc", dir.path() / "ki" / "O5.nc");
    fs::create_symlink("al/BENT.nc", dir.path() / "ki" / "O7.nc");
    fs::create_symlink(dir.path(), dir.path() / "ki" / "fent");
    DncMachine machine;
    machine.sendFolder = dir.path() / "ki";
    for (const char* name : {"O1234", "O5"}) {
        const RequestAnswer answer = answerRequest(machine, name);
        EXPECT_FALSE(answer.ok) << name;
        EXPECT_TRUE(answer.bytes.empty()) << name;
        EXPECT_NE(answer.reason.find("a Send mappán kívülre mutat"), std::string::npos) << answer.reason;
    }
    // A link to a folder is no program, wherever it leads.
    EXPECT_FALSE(answerRequest(machine, "fent").ok);
    const RequestAnswer inside = answerRequest(machine, "O7");
    ASSERT_TRUE(inside.ok) << inside.reason;
    EXPECT_EQ(inside.bytes, "G0\n");
}

// The journal's offset follows the local time's: summer time included.
TEST(LocalTime, OffsetOfTheTimeZone)
{
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    const std::time_t winter = 1798982553;  // 2027-01-03 13:22:33 UTC
    const std::time_t summer = winter + 180 * 86400;
    EXPECT_EQ(localUtcOffset(winter), 3600);
    EXPECT_EQ(iso8601Time(winter, localUtcOffset(winter)), "2027-01-03T14:22:33+01:00");
    EXPECT_EQ(localUtcOffset(summer), 7200);
    EXPECT_EQ(iso8601Time(summer, localUtcOffset(summer)), "2027-07-02T15:22:33+02:00");
    ::setenv("TZ", "<-0330>3:30", 1);
    ::tzset();
    EXPECT_EQ(iso8601Time(winter, localUtcOffset(winter)), "2027-01-03T09:52:33-03:30");
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace vordex
