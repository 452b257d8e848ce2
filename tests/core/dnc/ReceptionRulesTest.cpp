/*
 * Runs the decision made at the end of a reception: settleReception answers with a request, a
 * saved program, one set aside or an empty reception, and gives a journal entry for it. A
 * non-empty reason passed in marks the reception as failed. For requests, answerRequest finds the
 * file and answerJournalEntry turns its answer into the entry for the send. The tests compare
 * these results with the files in a temporary folder.
 */
#include "core/dnc/ReceptionRules.h"

#include "core/dnc/Sha256.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace vordex {
namespace {

namespace fs = std::filesystem;

// Receiving and sending share one folder here, so a file written by a test can be requested
// straight away, and one count covers everything a reception leaves behind.
class ReceptionRulesTest : public ::testing::Test {
protected:
    ReceptionRulesTest()
    {
        machine.name = "MARO1";
        machine.receiveFolder = dir.path();
        machine.sendFolder = dir.path();
    }

    // Counts entries of one level, folders included, so "hibas" adds one however much it holds.
    std::size_t filesIn(const fs::path& folder) const
    {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
            ++n;
        return n;
    }

    test::TempDir dir;
    DncMachine machine;
    // 2027-01-03 13:22:33 UTC, fixed so that names and entries made from the time do not depend on
    // the day of the run.
    const std::time_t now = 1798982553;
};

// A request is answered, not saved.
TEST_F(ReceptionRulesTest, RequestIsNotSaved)
{
    const SettledReception settled = settleReception(machine, "%\n(REQ O1234)\n%\n", 16, "", now, 0.1);
    EXPECT_EQ(settled.kind, SettledReception::Kind::Request);
    EXPECT_EQ(settled.requested, "O1234");
    EXPECT_EQ(filesIn(dir.path()), 0u);
}

TEST_F(ReceptionRulesTest, ProgramSavedAndJournaled)
{
    const std::string program = "%\nO1234\nG0 X0\nM30\n%\n";
    const SettledReception settled = settleReception(machine, program, 25, "", now, 1.5);
    ASSERT_EQ(settled.kind, SettledReception::Kind::Saved) << settled.entry.reason;
    EXPECT_EQ(dir.read("O1234.nc"), program);
    const JournalEntry& e = settled.entry;
    EXPECT_EQ(e.machine, "MARO1");
    EXPECT_EQ(e.direction, TransferDirection::Receive);
    EXPECT_EQ(e.program, "O1234");
    EXPECT_EQ(e.file, (dir.path() / "O1234.nc").string());
    // The entry keeps the count passed in, 25, although the text has 20 bytes; the digest below is
    // that of the text.
    EXPECT_EQ(e.bytes, 25u);
    EXPECT_EQ(e.sha256, sha256Hex(program));
    EXPECT_TRUE(e.ok);
    EXPECT_TRUE(e.reason.empty());
    // The same program again goes beside it.
    EXPECT_EQ(fs::path(settleReception(machine, program, 25, "", now, 1.5).entry.file).filename(), "O1234-1.nc");
}

// A failed reception is never among the good programs, even when it looks
// like a request.
TEST_F(ReceptionRulesTest, FailedReceptionSetAside)
{
    // The second text would be a request if its reason were empty; with a reason given it is set
    // aside like the first.
    for (const char* text : {"%\nO1234\nG0 X0\n", "(REQ O1234)"}) {
        const SettledReception settled = settleReception(machine, text, 40, "a vonal megszakadt", now, 3);
        ASSERT_EQ(settled.kind, SettledReception::Kind::SetAside) << settled.entry.reason;
        EXPECT_FALSE(settled.entry.ok);
        EXPECT_EQ(settled.entry.reason, "a vonal megszakadt");
        EXPECT_EQ(fs::path(settled.entry.file).parent_path(), dir.path() / "hibas");
    }
    EXPECT_EQ(filesIn(dir.path()), 1u);  // hibas only
    // Still the first text: the second reception did not overwrite it.
    EXPECT_EQ(dir.read("hibas/O1234.nc"), "%\nO1234\nG0 X0\n");
}

TEST_F(ReceptionRulesTest, NamingByTimeAndEmptyReceptions)
{
    machine.naming = ProgramNaming::Time;
    const SettledReception settled = settleReception(machine, "O1234\nM30\n", 10, "", now, 1);
    ASSERT_EQ(settled.kind, SettledReception::Kind::Saved) << settled.entry.reason;
    // "MARO1-20270103-" is 15 characters: machine, date and their dashes. The rest of the name is
    // not compared.
    EXPECT_EQ(fs::path(settled.entry.file).filename().string().substr(0, 15), "MARO1-20270103-");
    // Line ends alone are an empty reception, even with a count of 40, and the file count below
    // stays at the one program saved before.
    EXPECT_EQ(settleReception(machine, "\n\n", 40, "", now, 1).kind, SettledReception::Kind::Empty);
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST_F(ReceptionRulesTest, AnswersJournaled)
{
    dir.write("O1234.nc", "O1234\nM30\n");
    const RequestAnswer answer = answerRequest(machine, "O1234");
    ASSERT_TRUE(answer.ok) << answer.reason;
    const JournalEntry sent = answerJournalEntry(machine, "O1234", answer, "", now, 2);
    EXPECT_EQ(sent.direction, TransferDirection::Send);
    EXPECT_EQ(sent.program, "O1234");
    EXPECT_EQ(sent.file, (dir.path() / "O1234.nc").string());
    EXPECT_EQ(sent.bytes, 10u);
    EXPECT_EQ(sent.sha256, sha256Hex("O1234\nM30\n"));
    EXPECT_TRUE(sent.ok);
    // The same good answer becomes a failed entry once a reason for the broken transfer is passed.
    const JournalEntry dropped = answerJournalEntry(machine, "O1234", answer, "a vonal megszakadt", now, 2);
    EXPECT_FALSE(dropped.ok);
    EXPECT_EQ(dropped.reason, "a vonal megszakadt");
    // No transfer reason is given here, so the entry's failure and its text come from the refused
    // answer itself.
    const JournalEntry refused = answerJournalEntry(machine, "O9", answerRequest(machine, "O9"), "", now, 0);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.bytes, 0u);
    EXPECT_EQ(refused.reason, "A Send mappában nincs O9 nevű program.");
}

} // namespace
} // namespace vordex
