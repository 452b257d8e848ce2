/*
 * Checks readJournal() against journals made by DncJournal, by journalCsvLine() and by hand. Rows
 * come back newest first, and the result also lists the machines, counts skipped and older lines,
 * and tells a missing file from an unusable one. entry() derives the time, program and size from
 * one number, so a row can be traced back to the line it came from.
 */
#include "core/dnc/JournalReader.h"

#include "core/dnc/DncJournal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace vordex {
namespace {

// 2027-01-03 13:22:33 UTC.
constexpr std::time_t kTime = 1798982553;

// With bytes = 10 the entry is program O10, ten seconds after kTime, so entries made with rising
// numbers are also in time order.
JournalEntry entry(const std::string& machine, std::uint64_t bytes, bool ok = true)
{
    JournalEntry e;
    e.time = kTime + std::time_t(bytes);
    e.utcOffset = 3600;
    e.machine = machine;
    e.direction = TransferDirection::Send;
    e.program = "O" + std::to_string(bytes);
    e.bytes = bytes;
    e.ok = ok;
    return e;
}

TEST(JournalReader, FieldsComeBackAsTheWriterWroteThem)
{
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / kJournalFileName;
    JournalEntry odd;
    odd.time = kTime;
    odd.utcOffset = -(3 * 3600 + 1800);
    // The comma and the quotes make the writer quote this field and double the quotes; the reader
    // must undo both.
    odd.machine = "Maró, \"kettes\"";
    odd.direction = TransferDirection::Receive;
    odd.program = "TENGELY_MPF";
    odd.file = "/home/m/fogad/a,b.nc";
    // Too large for 32 bits, so a narrower type anywhere on the way would change it.
    odd.bytes = 123456789012ULL;
    odd.sha256 = std::string(64, 'a');
    odd.seconds = 12.5;
    odd.ok = false;
    // The CR LF lies inside a quoted field, so this one record covers two physical lines. A reader
    // that splits at line breaks before looking at quotes would tear it apart.
    odd.reason = "A vonal megszakadt:\r\n\"időtúllépés\"";
    {
        DncJournal journal;
        std::string error;
        ASSERT_TRUE(journal.open(file, &error)) << error;
        ASSERT_TRUE(journal.append(entry("M1", 10), &error)) << error;
        ASSERT_TRUE(journal.append(odd, &error)) << error;
    }
    const JournalContents read = readJournal(file);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.skipped, 0u);
    ASSERT_EQ(read.rows.size(), 2u);
    const JournalRow& row = read.rows[0];  // the newest first
    // The time comes back as text with the offset it was written with, not converted to the
    // reader's own zone.
    EXPECT_EQ(row.time, "2027-01-03T09:52:33-03:30");
    EXPECT_EQ(row.machine, odd.machine);
    EXPECT_EQ(row.direction, "receive");
    EXPECT_EQ(row.program, odd.program);
    EXPECT_EQ(row.file, odd.file);
    EXPECT_EQ(row.bytes, odd.bytes);
    EXPECT_EQ(row.sha256, odd.sha256);
    EXPECT_DOUBLE_EQ(row.seconds, 12.5);
    EXPECT_FALSE(row.ok);
    EXPECT_EQ(row.reason, odd.reason);
    EXPECT_EQ(read.rows[1].machine, "M1");
    EXPECT_EQ(read.rows[1].direction, "send");
    EXPECT_TRUE(read.rows[1].ok);
    // M1 comes first here although its row is last: this list does not follow the order of the
    // rows.
    EXPECT_EQ(read.machines, (std::vector<std::string>{"M1", odd.machine}));
}

TEST(JournalReader, BrokenLinesAreSkippedAndCounted)
{
    test::TempDir dir;
    const std::string good = journalCsvLine(entry("M1", 1));
    // The header ends in CR LF here and must still be recognised. The M4 line opens a quote that
    // never closes; it stands last because a quoted field may hold line breaks, so the open quote
    // could take in whatever followed.
    const std::string text = std::string(kJournalHeader) + "\r\n" + good +
                             "2027-01-03T14:22:33+01:00,M2,send,O1,,12,,0.5,ok\n"  // a field short
                             "2027-01-03T14:22:33+01:00,M2,upload,O1,,12,,0.5,ok,\n"  // no such direction
                             "2027-01-03T14:22:33+01:00,M2,send,O1,,tizenkettő,,0.5,ok,\n"
                             "2027-01-03T14:22:33+01:00,M2,send,\"O1\"x,,12,,0.5,ok,\n"  // text after a quote
                             "\n"
                             "szemét\n" +
                             journalCsvLine(entry("M3", 3)) + "2027-01-03T14:22:33+01:00,M4,send,\"O1,,12,,0.5,ok,\n";
    const JournalContents read = readJournal(dir.write(kJournalFileName, text));
    EXPECT_EQ(read.error, "");
    // The short line, the unknown direction, the number in words, the text after a quote, the
    // stray word and the unclosed quote make six. The blank line is passed over without being
    // counted.
    EXPECT_EQ(read.skipped, 6u);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].machine, "M3");
    EXPECT_EQ(read.rows[1].machine, "M1");
    // Skipped lines add no machine: M2 and M4 appear only in broken ones.
    EXPECT_EQ(read.machines, (std::vector<std::string>{"M1", "M3"}));
}

TEST(JournalReader, MissingEmptyAndForeignFiles)
{
    test::TempDir dir;
    // A journal that does not exist yet has its own flag and is not reported as an error.
    const JournalContents missing = readJournal(dir.path() / kJournalFileName);
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.error, "");
    EXPECT_TRUE(missing.rows.empty());

    // A file with no bytes, a header without its line feed and a complete header all count as a
    // journal without entries.
    for (const std::string& text : {std::string(), std::string(kJournalHeader), std::string(kJournalHeader) + "\n"}) {
        const JournalContents empty = readJournal(dir.write(kJournalFileName, text));
        EXPECT_FALSE(empty.missing);
        EXPECT_EQ(empty.error, "");
        EXPECT_TRUE(empty.rows.empty());
        EXPECT_EQ(empty.skipped, 0u);
    }

    const std::filesystem::path foreign = dir.write("mas.csv", "a,b,c\n1,2,3\n");
    const JournalContents notJournal = readJournal(foreign);
    EXPECT_TRUE(notJournal.rows.empty());
    // A wrong header rejects the whole file with one message; its lines are not counted as broken
    // ones.
    EXPECT_EQ(notJournal.error, "A(z) " + foreign.string() + " nem DNC napló: a fejléce nem a várt.");
    EXPECT_FALSE(readJournal(dir.path()).error.empty());  // a folder
}

// Only the newest lines are read; the older ones are counted, also when the
// cut falls inside a chunk or the journal is much longer than a chunk.
TEST(JournalReader, NewestLinesOnlyWithTheOlderCounted)
{
    test::TempDir dir;
    std::string text = std::string(kJournalHeader) + "\n";
    const std::uint64_t count = 30000;  // about 2 MB: more than one chunk
    for (std::uint64_t i = 1; i <= count; ++i) {
        // Bytes equals the line's number, from 1 to 30000, which lets the checks below name the
        // first and last row exactly.
        JournalEntry e = entry(i % 2 ? "M1" : "M2", i, i % 7 != 0);
        e.reason = std::string(20, 'x');
        text += journalCsvLine(e);
    }
    const std::filesystem::path file = dir.write(kJournalFileName, text);
    // The last limit is larger than the journal, so all 30000 rows come back and none are counted
    // as older.
    for (const std::size_t newest : {std::size_t(1), std::size_t(100), std::size_t(10000), std::size_t(40000)}) {
        const JournalContents read = readJournal(file, newest);
        // The explicit template argument lets std::min compare the two even where std::size_t and
        // std::uint64_t are different types.
        const std::size_t shown = std::min<std::size_t>(newest, count);
        // Stops the test on a wrong size, since front() and back() below need at least one row.
        ASSERT_EQ(read.rows.size(), shown) << newest;
        // The header is not counted as an older line: a limit of 100 leaves 29900, and the rows
        // run from 30000 down to 29901.
        EXPECT_EQ(read.olderNotShown, count - shown) << newest;
        EXPECT_EQ(read.skipped, 0u) << newest;
        EXPECT_EQ(read.rows.front().bytes, count) << newest;
        EXPECT_EQ(read.rows.back().bytes, count - shown + 1) << newest;
    }
}

} // namespace
} // namespace vordex
