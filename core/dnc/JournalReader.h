#pragma once
// Reading the journal back for its window: DNC-naplo.csv with its header,
// the newest lines only (a journal grows for years), newest first. A line
// that is not a journal line is skipped and counted, never taken half.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vordex {

// One line of the journal, its fields as written (time as ISO 8601 text).
struct JournalRow {
    std::string time;
    std::string machine;
    std::string direction;  // "send" or "receive"
    std::string program;
    std::string file;
    std::uint64_t bytes = 0;
    std::string sha256;
    double seconds = 0;
    bool ok = false;
    std::string reason;
};

struct JournalContents {
    std::vector<JournalRow> rows;       // newest first
    std::vector<std::string> machines;  // the machines of `rows`, sorted, each once
    std::size_t skipped = 0;            // lines read that were not journal lines
    std::size_t olderNotShown = 0;      // older lines left out by the limit
    bool missing = false;               // no journal yet
    std::string error;                  // it could not be read, or is not a journal
};

// The newest lines of the journal read from its end: at most `newest`
// rows, and only as much of the file as they need besides counting the
// older lines.
inline constexpr std::size_t kJournalRowsShown = 10000;
JournalContents readJournal(const std::filesystem::path& file, std::size_t newest = kJournalRowsShown);

} // namespace vordex
