/*
 * Pins the exact text the journal produces, from the smallest piece up: the timestamp, one quoted
 * field, a whole CSV line, the console line, and then the file that open() and append() build from
 * them. The tests on lines and files take their entry from sample() and override the fields they
 * care about. The file tests compare what is on disk with journalCsvLine(), so its literal checks
 * underpin them. In the concurrent test one journal object is shared by all writer threads, and
 * the file is read only after they are joined.
 */
#include "core/dnc/DncJournal.h"

#include "core/dnc/LocalTime.h"
#include "core/dnc/Sha256.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vordex {
namespace {

// 2027-01-03 13:22:33 UTC.
constexpr std::time_t kTime = 1798982553;

TEST(DncJournal, IsoTimeWithItsOffset)
{
    EXPECT_EQ(iso8601Time(kTime, 0), "2027-01-03T13:22:33+00:00");
    EXPECT_EQ(iso8601Time(kTime, 3600), "2027-01-03T14:22:33+01:00");
    EXPECT_EQ(iso8601Time(kTime, 2 * 3600), "2027-01-03T15:22:33+02:00");
    EXPECT_EQ(iso8601Time(kTime, -(3 * 3600 + 1800)), "2027-01-03T09:52:33-03:30");
    // The offset is added before the date is split up, so 13:22:33 plus 14 hours lands at 03:22:33
    // on the next day.
    EXPECT_EQ(iso8601Time(kTime, 14 * 3600), "2027-01-04T03:22:33+14:00");
    // The offset the local time has is the one written with it.
    const int offset = localUtcOffset(kTime);
    const std::tm local = localTime(kTime);
    // Six ints of at most 11 characters, five separators and the terminator need 72 bytes, so the
    // text can't be cut whatever the fields hold.
    char expected[96];
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // The first 19 characters are the date and time without the offset. Both sides use the local
    // zone, so the check holds wherever the test runs.
    EXPECT_EQ(iso8601Time(kTime, offset).substr(0, 19), expected);
}

TEST(DncJournal, CsvQuoting)
{
    struct Case {
        const char* text;
        const char* field;
    };
    // A comma, a quote, a line feed or a carriage return puts the field in quotes, and inner
    // quotes are doubled. Spaces and accented letters alone do not, and line breaks stay in the
    // field as they are.
    const Case cases[] = {
        {"", ""},
        {"O1234.nc", "O1234.nc"},
        {"Marógép 2", "Marógép 2"},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

// The file holds a comma and the reason holds quotes and a line break, so both need quoting in
// CSV, while the machine and program stay bare. The offset of 3600 turns 13:22:33 UTC into
// 14:22:33+01:00.
JournalEntry sample()
{
    JournalEntry e;
    e.time = kTime;
    e.utcOffset = 3600;
    e.machine = "MARO1";
    e.direction = TransferDirection::Receive;
    e.program = "O1234";
    e.file = "D:\\NC\\be\\O1234, régi.nc";
    e.bytes = 1234;
    e.sha256 = sha256Hex("abc");
    e.seconds = 2.5;
    e.ok = false;
    e.reason = "A vonal megszakadt: \"CTS\"\nújra kell küldeni";
    return e;
}

TEST(DncJournal, LineOfAnEntry)
{
    EXPECT_EQ(journalCsvLine(sample()),
              "2027-01-03T14:22:33+01:00,MARO1,receive,O1234,\"D:\\NC\\be\\O1234, régi.nc\",1234,"
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad,2.500,failed,"
              "\"A vonal megszakadt: \"\"CTS\"\"\nújra kell küldeni\"\n");
    // The opposite case: 0.0004 s rounds to 0.000 at three decimals, and the empty reason still
    // leaves its comma, so the line keeps its ten fields.
    JournalEntry sent = sample();
    sent.direction = TransferDirection::Send;
    sent.ok = true;
    sent.reason.clear();
    sent.file = "O1234.nc";
    sent.seconds = 0.0004;
    EXPECT_EQ(journalCsvLine(sent), "2027-01-03T14:22:33+01:00,MARO1,send,O1234,O1234.nc,1234,"
                                    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad,0.000,ok,\n");
    // The console form has to stay on one line: the reason's line break becomes a space and its
    // quotes are not doubled. The arrow turns with the direction, and the hash is left out.
    EXPECT_EQ(journalConsoleLine(sample()),
              "2027-01-03T14:22:33+01:00 MARO1 fogadás HIBA O1234 -> D:\\NC\\be\\O1234, régi.nc, 1234 bájt, 2.500 s: "
              "A vonal megszakadt: \"CTS\" újra kell küldeni");
    EXPECT_EQ(journalConsoleLine(sent),
              "2027-01-03T14:22:33+01:00 MARO1 küldés rendben O1234 <- O1234.nc, 1234 bájt, 0.000 s");
}

// The header once, at the top of a new file; an existing journal is
// appended to.
TEST(DncJournal, HeaderOnlyInANewFile)
{
    test::TempDir dir;
    const auto file = dir.path() / kJournalFileName;
    std::string error;
    {
        // The scope ends the first journal before the second one opens the same file, as after a
        // restart.
        DncJournal journal;
        ASSERT_TRUE(journal.open(file, &error)) << error;
        ASSERT_TRUE(journal.append(sample(), &error)) << error;
    }
    {
        DncJournal journal;
        ASSERT_TRUE(journal.open(file, &error)) << error;
        ASSERT_TRUE(journal.append(sample(), &error)) << error;
    }
    EXPECT_EQ(dir.read(kJournalFileName),
              std::string(kJournalHeader) + "\n" + journalCsvLine(sample()) + journalCsvLine(sample()));
}

TEST(DncJournal, UnwritableJournalIsAMessage)
{
    test::TempDir dir;
    DncJournal journal;
    std::string error;
    // The folder "nincs" is never created, so open() has nowhere to put the file. The append()
    // below must then report failure too.
    EXPECT_FALSE(journal.open(dir.path() / "nincs" / kJournalFileName, &error));
    EXPECT_NE(error.find("napló nem írható"), std::string::npos) << error;
    EXPECT_FALSE(journal.append(sample(), &error));
}

// Many machines' threads appending at once: every line whole, none lost,
// each thread's lines in its own order.
TEST(DncJournal, ConcurrentAppendsGiveWholeLines)
{
    test::TempDir dir;
    DncJournal journal;
    std::string error;
    ASSERT_TRUE(journal.open(dir.path() / kJournalFileName, &error)) << error;
    constexpr int kThreads = 8;
    constexpr int kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&journal, t] {
            for (int i = 0; i < kLines; ++i) {
                JournalEntry e = sample();
                e.machine = "GEP" + std::to_string(t);
                // The bytes field carries the line's sequence number within its thread, which the
                // reading loop below checks.
                e.bytes = static_cast<std::uint64_t>(i);
                // Lengths run from 104 to 1000 characters: i = 128 gives 100 + 896 x's, i = 129
                // wraps to 100 + 3. The comma forces quoting, and having no line break keeps each
                // entry on one line for getline().
                e.reason = "ok, " + std::string(static_cast<std::size_t>(100 + i * 7 % 900), 'x');
                // Each append has its own error string, because writing to the outer one from
                // several threads would be a data race.
                std::string lineError;
                if (!journal.append(e, &lineError))
                    ADD_FAILURE() << lineError;
            }
        });
    for (std::thread& thread : threads)
        thread.join();

    // The journal is still open here, so appended lines must reach the file without waiting for it
    // to close.
    std::istringstream text(dir.read(kJournalFileName));
    std::string line;
    ASSERT_TRUE(std::getline(text, line));
    EXPECT_EQ(line, kJournalHeader);
    // Next expected sequence number for each machine; operator[] starts a new machine at 0.
    std::map<std::string, int> next;
    int lines = 0;
    while (std::getline(text, line)) {
        ++lines;
        const std::size_t machineStart = line.find(",GEP") + 1;
        const std::string machine = line.substr(machineStart, line.find(',', machineStart) - machineStart);
        JournalEntry e = sample();
        e.machine = machine;
        e.bytes = static_cast<std::uint64_t>(next[machine]);
        e.reason = "ok, " + std::string(static_cast<std::size_t>(100 + next[machine] * 7 % 900), 'x');
        // The expected line is rebuilt from the counter, so a lost, repeated or swapped line
        // differs here. getline() took the line feed off, hence the one added back.
        ASSERT_EQ(line + "\n", journalCsvLine(e)) << "line " << lines;
        ++next[machine];
    }
    // Lines missing from the end of a thread's run leave no gap in the sequence, so only this
    // total of 2400 shows them.
    EXPECT_EQ(lines, kThreads * kLines);
    EXPECT_EQ(next.size(), static_cast<std::size_t>(kThreads));
}

} // namespace
} // namespace vordex
