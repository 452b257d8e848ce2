#pragma once
// The DNC server's journal: one line per transfer in DNC-naplo.csv (UTF-8,
// CSV with the header below), and the same transfer as one line for the
// standard error. Every machine's thread appends to the one journal: a line
// goes to the file with a single write() to a file opened for appending,
// under a mutex, so lines never mix.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace vordex {

inline constexpr const char* kJournalFileName = "DNC-naplo.csv";
inline constexpr const char* kJournalHeader = "time,machine,direction,program,file,bytes,sha256,seconds,outcome,reason";

enum class TransferDirection { Receive, Send };

struct JournalEntry {
    std::time_t time = 0;      // when the transfer ended
    int utcOffset = 0;         // seconds east of UTC at that time (localUtcOffset)
    std::string machine;
    TransferDirection direction = TransferDirection::Receive;
    std::string program;       // O1234 or the requested name; may be empty
    std::string file;          // the file written or sent; may be empty
    std::uint64_t bytes = 0;
    std::string sha256;        // of the bytes moved (sha256Hex)
    double seconds = 0;        // how long the transfer took
    bool ok = false;
    std::string reason;        // why it failed (or a note); may be empty
};

// A CSV field: quoted, with quotes doubled, when it holds a comma, a quote,
// CR or LF; as it is otherwise.
std::string csvField(std::string_view text);
// The entry's journal line, with its LF.
std::string journalCsvLine(const JournalEntry& entry);
// The entry for the standard error, one line without line end: newlines of
// the reason become spaces.
std::string journalConsoleLine(const JournalEntry& entry);

class DncJournal {
public:
    DncJournal() = default;
    ~DncJournal();
    DncJournal(const DncJournal&) = delete;
    DncJournal& operator=(const DncJournal&) = delete;

    // Opens (creates) the journal for appending; a new or empty file gets
    // the header first. False with a message in *error.
    bool open(const std::filesystem::path& file, std::string* error);
    // Appends the entry's line; safe from any number of threads. False with
    // a message in *error when the line could not be written whole.
    bool append(const JournalEntry& entry, std::string* error);
    void close();

private:
    bool writeLocked(std::string_view line, std::string* error);

    std::mutex mutex_;
    std::filesystem::path file_;
    int fd_ = -1;
};

} // namespace vordex
