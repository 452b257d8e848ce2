/*
 * Formats finished transfers as journal text and appends them to one shared file. The text of an
 * entry is built before the mutex is taken; open(), append() and close() then hold it while they
 * use the one descriptor, and writeLocked() relies on its caller holding it. open() must have
 * succeeded before append() can write. A failure comes back as false with a message in *error, so
 * error must not be null.
 */
#include "core/dnc/DncJournal.h"

#include "core/dnc/AppendFile.h"
#include "core/dnc/LocalTime.h"
#include "core/platform/FileIo.h"

#include <charconv>

namespace vordex {

namespace {

// Negative durations count as 0, and 1.5 gives "1.500". to_chars ignores the locale, so the
// decimal sign stays a point and cannot split the CSV field. A value too long for the buffer gives
// "0".
std::string secondsText(double seconds)
{
    char text[48];
    const auto result = std::to_chars(text, text + sizeof text, seconds < 0 ? 0.0 : seconds,
                                      std::chars_format::fixed, 3);
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("0");
}

const char* directionName(TransferDirection direction)
{
    return direction == TransferDirection::Receive ? "receive" : "send";
}

std::string oneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

} // namespace

std::string csvField(std::string_view text)
{
    // For example, a"b becomes "a""b" with the outer quotes written, while plain O1234 is returned
    // unchanged.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

std::string journalCsvLine(const JournalEntry& e)
{
    std::string line = iso8601Time(e.time, e.utcOffset);
    // The order must stay that of kJournalHeader, with the time already in front. The free texts
    // go through csvField(); the numbers and fixed words hold nothing that needs quoting.
    for (const std::string& field : {csvField(e.machine), std::string(directionName(e.direction)),
                                     csvField(e.program), csvField(e.file), std::to_string(e.bytes),
                                     csvField(e.sha256), secondsText(e.seconds),
                                     std::string(e.ok ? "ok" : "failed"), csvField(e.reason)}) {
        line += ',';
        line += field;
    }
    line += '\n';
    return line;
}

std::string journalConsoleLine(const JournalEntry& e)
{
    std::string line = iso8601Time(e.time, e.utcOffset) + " " + oneLine(e.machine)
                       + (e.direction == TransferDirection::Receive ? " fogadás " : " küldés ")
                       + (e.ok ? "rendben" : "HIBA");
    if (!e.program.empty())
        line += " " + oneLine(e.program);
    if (!e.file.empty())
        line += (e.direction == TransferDirection::Receive ? " -> " : " <- ") + oneLine(e.file);
    line += ", " + std::to_string(e.bytes) + " bájt, " + secondsText(e.seconds) + " s";
    if (!e.reason.empty())
        line += ": " + oneLine(e.reason);
    return line;
}

DncJournal::~DncJournal() { close(); }

bool DncJournal::open(const std::filesystem::path& file, std::string* error)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // Opening again first gives back the descriptor of the earlier file.
    if (fd_ >= 0)
        closeAppendFile(fd_);
    OsError osError = OsError::None;
    fd_ = openForAppend(file, osError);
    file_ = file;
    if (fd_ < 0) {
        *error = "A(z) " + pathToUtf8(file) + " napló nem írható: " + osErrorText(osError);
        return false;
    }
    // The header is written under the same lock, so no entry of another thread can get in ahead of
    // it.
    if (appendFileSize(fd_) == 0)
        return writeLocked(std::string(kJournalHeader) + "\n", error);
    return true;
}

bool DncJournal::append(const JournalEntry& entry, std::string* error)
{
    const std::string line = journalCsvLine(entry);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ < 0) {
        *error = "A napló nincs megnyitva.";
        return false;
    }
    return writeLocked(line, error);
}

bool DncJournal::writeLocked(std::string_view line, std::string* error)
{
    OsError osError = OsError::None;
    if (appendWhole(fd_, line, osError))
        return true;
    *error = "A(z) " + pathToUtf8(file_) + " napló nem írható: " + osErrorText(osError);
    return false;
}

void DncJournal::close()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ >= 0)
        closeAppendFile(fd_);
    // With -1 a second close() does nothing, and a later append() reports that the journal is not
    // open.
    fd_ = -1;
}

} // namespace vordex
