#include "core/dnc/DncStation.h"

#include "core/dnc/ReceivedPrograms.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ScriptedLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vordex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ScriptedLine;

class DncStationTest : public ::testing::Test {
protected:
    DncStationTest()
    {
        fs::create_directory(dir.path() / "be");
        fs::create_directory(dir.path() / "ki");
        machine.name = "MARO1";
        machine.receiveFolder = dir.path() / "be";
        machine.sendFolder = dir.path() / "ki";
        machine.requestDelay = 2000ms;
        port.device = "/dev/ttyS0";
        port.idle = 1000ms;
        port.endCharacter = 20;
        line.clock = &clock;
    }

    DncStation station()
    {
        StationHooks hooks;
        hooks.journal = [this](const JournalEntry& e) { journal.push_back(e); };
        hooks.status = [this](const std::string& s) { status.push_back(s); };
        hooks.now = clock.reader();
        hooks.sleep = [this](std::chrono::milliseconds wait) {
            clock.advance(wait);
            slept += wait;
        };
        hooks.wallTime = [] { return std::time_t(1798982553); };
        return DncStation(machine, port, *backend, hooks);
    }

    // Opens the port and serves one reception of `bytes`, then the steps.
    bool serve(DncStation& s, const std::string& bytes, std::vector<ScriptedLine::Incoming> after = {})
    {
        EXPECT_TRUE(s.openPort());
        line.queue(bytes);
        for (const auto& step : after)
            line.incoming.push_back(step);
        return s.serveOne();
    }

    std::vector<std::string> filesIn(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir dir;
    test::FakeClock clock;
    ScriptedLine line;
    std::unique_ptr<SerialBackend> backend = line.backend();
    DncMachine machine;
    StationPort port;
    std::vector<JournalEntry> journal;
    std::vector<std::string> status;
    std::chrono::milliseconds slept{0};
};

// A program saved whole under its own name: ended by the end character, by
// the idle time, and with framing by the closing character; the bytes a
// program does not hold are dropped, and the rest of the line after a
// closing framing character is no part of it.
TEST_F(DncStationTest, ProgramSaved)
{
    struct Case {
        std::optional<char> framing;
        std::string sent;
        std::string saved;
    };
    const Case cases[] = {
        {std::nullopt, "\r\nO1234\r\nG0 X1\r\nM30\r\n\x14", "O1234\nG0 X1\nM30\n"},
        {std::nullopt, "O1234\nG0 X1\nM30", "O1234\nG0 X1\nM30\n"},
        {'%', "\x12\n\n%\nO1234\nG0 X1\nM30\n%\n", "%\nO1234\nG0 X1\nM30\n%\n"},
    };
    for (const Case& c : cases) {
        test::TempDir folder;
        machine.receiveFolder = folder.path();
        machine.framing = c.framing;
        journal.clear();
        DncStation s = station();
        EXPECT_TRUE(serve(s, c.sent));
        ASSERT_EQ(journal.size(), 1u) << c.sent;
        EXPECT_TRUE(journal[0].ok) << journal[0].reason;
        EXPECT_EQ(journal[0].program, "O1234");
        EXPECT_EQ(journal[0].direction, TransferDirection::Receive);
        EXPECT_EQ(folder.read("O1234.nc"), c.saved) << c.sent;
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"O1234.nc"});
    }
}

// A reception that does not end as it should is set aside in "hibas" with
// its reason, never among the good programs: the idle time in the middle
// of a framed program, the line failing, the server stopping, bytes lost
// in the port's full queue.
TEST_F(DncStationTest, FailedReceptionSetAside)
{
    struct Case {
        std::optional<char> framing;
        bool fail;   // the line fails after the bytes
        bool stop;   // the server stops after the bytes
        const char* reason;
        bool lose = false;  // the port's queue loses bytes meanwhile
    };
    const Case cases[] = {
        {'%', false, false, kReasonFramingOpen},
        {'%', true, false, kReasonLineFailed},
        {std::nullopt, true, false, kReasonLineFailed},
        {std::nullopt, false, true, kReasonServerStopped},
        {'%', false, true, kReasonServerStopped},
        {std::nullopt, false, false, "A fogadási puffer megtelt, 3 byte elveszett.", true},
    };
    for (const Case& c : cases) {
        test::TempDir folder;
        machine.receiveFolder = folder.path();
        machine.framing = c.framing;
        journal.clear();
        line.failReadAfter.reset();
        line.onRead = nullptr;
        backend->close();
        DncStation s = station();
        const std::string sent = "%\nO77\nG1 X5\n";
        if (c.fail)
            line.failReadAfter = line.read + sent.size();
        if (c.stop || c.lose) {
            const std::size_t last = line.read + sent.size();
            line.onRead = [&s, &c, this, last](std::size_t n) {
                if (n == last && c.stop)
                    s.stop();
                if (n == last && c.lose)
                    line.dropped += 3;
            };
        }
        EXPECT_EQ(serve(s, sent), !c.fail) << c.reason;
        ASSERT_EQ(journal.size(), 1u) << c.reason;
        const JournalEntry& e = journal[0];
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.reason.rfind(c.reason, 0), 0u) << e.reason;
        EXPECT_EQ(e.bytes, sent.size());
        EXPECT_EQ(fs::path(e.file).parent_path(), folder.path() / kFailedReceptionFolder);
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{kFailedReceptionFolder}) << c.reason;
        EXPECT_EQ(folder.read("hibas/O77.nc"), "%\nO77\nG1 X5\n");
        EXPECT_NE(folder.read("hibas/O77.nc.hiba.txt").find(c.reason), std::string::npos);
    }
}

// A line that never stops sending is set aside once the reception is as
// long as a reception may be, with and without framing.
TEST_F(DncStationTest, EndlessReceptionSetAside)
{
    port.longestReception = 1000;
    for (const std::optional<char> framing : {std::optional<char>(), std::optional<char>('%')}) {
        test::TempDir folder;
        machine.receiveFolder = folder.path();
        machine.framing = framing;
        journal.clear();
        line.incoming.clear();
        line.endless = 'X';
        DncStation s = station();
        EXPECT_TRUE(serve(s, "%O9\n"));
        line.endless.reset();
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].reason, kReasonTooLong);
        EXPECT_EQ(fs::path(journal[0].file).parent_path(), folder.path() / kFailedReceptionFolder);
        EXPECT_GT(journal[0].bytes, 1000u);
        EXPECT_LT(journal[0].bytes, 1010u);
    }
}

// A request is answered after the delay, inside the framing, and journaled
// as a send; nothing is saved of it.
TEST_F(DncStationTest, RequestAnsweredAfterTheDelay)
{
    machine.framing = '%';
    dir.write("ki/O1234.nc", "O1234\r\nG0 X0\r\nM30\r\n");
    DncStation s = station();
    std::chrono::milliseconds sentAt{-1};
    line.onWrite = [&](std::size_t n) {
        if (n == 1)
            sentAt = slept;
    };
    EXPECT_TRUE(serve(s, "%\n(REQ O1234)\n%\n"));
    EXPECT_EQ(line.written, "%\nO1234\nG0 X0\nM30\n%\n");
    EXPECT_GE(sentAt, 2000ms);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].direction, TransferDirection::Send);
    EXPECT_TRUE(journal[0].ok) << journal[0].reason;
    EXPECT_EQ(journal[0].program, "O1234");
    EXPECT_EQ(journal[0].bytes, line.written.size());
    EXPECT_TRUE(filesIn(dir.path() / "be").empty());
}

// A name that leads out of the folder is refused: nothing goes out, and the
// journal says why.
TEST_F(DncStationTest, RequestOutsideTheFolderRefused)
{
    dir.write("TITOK.nc", "titok\n");
    std::string error;
    ASSERT_TRUE(machine.request.set(R"(\(REQ ([^)]*)\))", &error)) << error;
    DncStation s = station();
    EXPECT_TRUE(serve(s, "(REQ ../TITOK.nc)\x14"));
    EXPECT_TRUE(line.written.empty());
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_FALSE(journal[0].ok);
    EXPECT_EQ(journal[0].direction, TransferDirection::Send);
    EXPECT_NE(journal[0].reason.find("kívülre"), std::string::npos) << journal[0].reason;
}

// The server stopping in the middle of an answer ends it, journaled as a
// failed send.
TEST_F(DncStationTest, StopEndsASend)
{
    dir.write("ki/O1.nc", std::string(500, 'X') + "\n");
    DncStation s = station();
    line.onWrite = [&](std::size_t n) {
        if (n == 100)
            s.stop();
    };
    EXPECT_TRUE(serve(s, "(REQ O1)\x14"));
    EXPECT_LT(line.written.size(), 501u);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_FALSE(journal[0].ok);
    EXPECT_EQ(journal[0].reason.rfind(kReasonServerStopped, 0), 0u) << journal[0].reason;
}

// A port that cannot be opened is told once, tried again every few
// seconds, and served once it opens; run() ends at stop().
TEST_F(DncStationTest, PortOpenedAgainAfterItFailed)
{
    line.openError = OsError::NotFound;
    DncStation s = station();
    line.onOpen = [&](const std::string&) {
        if (line.opened.size() == 2)
            line.openError = OsError::None;
    };
    line.queue("O5\nM30\n\x14");
    line.onRead = [&](std::size_t n) {
        if (n == 7)
            s.stop();
    };
    s.run();
    EXPECT_EQ(line.opened.size(), 3u);
    EXPECT_GE(slept, 2 * kPortRetryDelay);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_NE(status[0].find("Nincs ilyen eszköz"), std::string::npos) << status[0];
    EXPECT_NE(status[1].find("nyitva"), std::string::npos) << status[1];
    EXPECT_FALSE(line.open);
}

} // namespace
} // namespace vordex
