/*
 * Reads the newest entries back from the journal without holding a long file in memory whole.
 * readJournal() checks the header, collects chunks from the end backwards until enough lines are
 * in hand, and passes them through CsvRecords and journalRow() in file order. A record that does
 * not parse is counted and the reading goes on. Surplus older rows are counted and removed before
 * the rest is turned newest first.
 */
#include "core/dnc/JournalReader.h"

#include "core/dnc/DncJournal.h"
#include "core/platform/FileIo.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

namespace vordex {
namespace {

constexpr std::streamoff kChunk = 1 << 20;
// However long its lines, no more of the journal's end is read than this.
constexpr std::size_t kLongestTail = std::size_t(32) << 20;
// The columns of kJournalHeader; a change there needs this number and the indexes in journalRow()
// changed too.
constexpr std::size_t kFieldCount = 10;

// The CSV records of `text` (whole lines), each as its fields; a record
// whose quotes do not close properly comes back empty.
class CsvRecords {
public:
    explicit CsvRecords(std::string_view text) : text_(text) {}

    // The next record; false at the end of the text. Blank lines give a
    // record of one empty field.
    bool next(std::vector<std::string>& fields, bool& wellFormed)
    {
        if (at_ >= text_.size())
            return false;
        fields.assign(1, std::string());
        wellFormed = true;
        bool quoted = false;      // inside a quoted field
        bool fieldStart = true;   // nothing of the current field yet
        bool afterQuote = false;  // a quoted field just closed
        // The fields a,"b,""c" come out as a and b,"c: the comma inside the quotes is text, and
        // the doubled quote stands for one. A newline inside quotes is text too, so one record can
        // span several lines.
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (quoted) {
                if (c != '"') {
                    fields.back() += c;
                } else if (at_ < text_.size() && text_[at_] == '"') {
                    fields.back() += '"';
                    ++at_;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
                continue;
            }
            if (c == '\n') {
                // The CR of a CRLF line end is taken off an unquoted last field; after a quoted
                // field it is skipped further down. A CR inside quotes is data and stays.
                if (!afterQuote && !fields.back().empty() && fields.back().back() == '\r')
                    fields.back().pop_back();
                return true;
            }
            if (c == ',') {
                fields.emplace_back();
                fieldStart = true;
                afterQuote = false;
                continue;
            }
            if (afterQuote && c == '\r' && at_ < text_.size() && text_[at_] == '\n')
                continue;
            // Text after a closing quote, or a quote in the middle of a plain field, spoils the
            // record. The rest of its line is skipped so that reading resumes at the next one; the
            // fields gathered so far are not to be used.
            if (afterQuote || (c == '"' && !fieldStart)) {
                skipLine();
                wellFormed = false;
                return true;
            }
            if (c == '"') {
                quoted = true;
                fieldStart = false;
                continue;
            }
            fields.back() += c;
            fieldStart = false;
        }
        // The text ran out without a final LF. A last record outside quotes still counts as a
        // proper one.
        if (quoted)
            wellFormed = false;  // the text ended inside a quote
        return true;
    }

private:
    void skipLine()
    {
        const std::size_t end = text_.find('\n', at_);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The number must fill the whole text: "12x", " 12" and an empty text are refused.
template <class Number>
bool wholeNumber(const std::string& text, Number& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Checks the length and the separators of YYYY-MM-DDTHH:MM:SS, not the digits or what follows. The
// length comes first because the indexes depend on it.
bool looksLikeTime(const std::string& time)
{
    return time.size() >= 19 && time[4] == '-' && time[7] == '-' && time[10] == 'T' && time[13] == ':' &&
           time[16] == ':';
}

std::optional<JournalRow> journalRow(std::vector<std::string>& f)
{
    // The field count is tested first, since the indexes up to 9 rely on it.
    if (f.size() != kFieldCount || !looksLikeTime(f[0]) || (f[2] != "send" && f[2] != "receive") ||
        (f[8] != "ok" && f[8] != "failed"))
        return std::nullopt;
    JournalRow row;
    if (!wholeNumber(f[5], row.bytes) || !wholeNumber(f[7], row.seconds) || row.seconds < 0)
        return std::nullopt;
    // The strings are moved out, so f is used up afterwards; CsvRecords::next() fills it anew.
    row.time = std::move(f[0]);
    row.machine = std::move(f[1]);
    row.direction = std::move(f[2]);
    row.program = std::move(f[3]);
    row.file = std::move(f[4]);
    row.sha256 = std::move(f[6]);
    row.ok = f[8] == "ok";
    row.reason = std::move(f[9]);
    return row;
}

// Counts chunk by chunk, so memory stays at one chunk however long the range is. A failed read
// ends the loop.
std::size_t newlinesBetween(std::ifstream& in, std::streamoff from, std::streamoff to)
{
    std::size_t count = 0;
    std::string chunk;
    in.seekg(from);
    while (from < to && in) {
        chunk.resize(std::size_t(std::min(kChunk, to - from)));
        in.read(chunk.data(), std::streamsize(chunk.size()));
        count += std::size_t(std::count(chunk.begin(), chunk.end(), '\n'));
        from += std::streamoff(chunk.size());
    }
    return count;
}

} // namespace

JournalContents readJournal(const std::filesystem::path& file, std::size_t newest)
{
    JournalContents contents;
    std::error_code ec;
    // Only a clear answer that the file does not exist counts as missing. If the question itself
    // fails, the attempt to open the file decides.
    if (!std::filesystem::exists(file, ec) && !ec) {
        contents.missing = true;
        return contents;
    }
    std::ifstream in(file, std::ios::binary);
    // On some systems a directory can be opened as a stream, so it is ruled out separately.
    if (!in || std::filesystem::is_directory(file, ec)) {
        contents.error = "A(z) " + pathToUtf8(file) + " napló nem olvasható.";
        return contents;
    }
    in.seekg(0, std::ios::end);
    // The size is taken once; lines appended by the server after this are not read.
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return contents;  // empty: no transfer yet

    // The header first: a file that does not start with it is not a journal.
    in.seekg(0);
    std::string header(std::size_t(std::min<std::streamoff>(size, 4096)), '\0');
    in.read(header.data(), std::streamsize(header.size()));
    const std::size_t headerLineEnd = header.find('\n');
    std::string_view first(header.data(), headerLineEnd == std::string::npos ? header.size() : headerLineEnd);
    // A byte order mark and a CR line end are accepted, so a journal saved again by an editor can
    // still be read.
    if (first.substr(0, 3) == "\xEF\xBB\xBF")
        first.remove_prefix(3);
    if (!first.empty() && first.back() == '\r')
        first.remove_suffix(1);
    if (first != kJournalHeader || (headerLineEnd == std::string::npos && std::streamoff(header.size()) < size)) {
        contents.error = "A(z) " + pathToUtf8(file) + " nem DNC napló: a fejléce nem a várt.";
        return contents;
    }
    if (headerLineEnd == std::string::npos)
        return contents;  // the header alone
    const std::streamoff bodyStart = std::streamoff(headerLineEnd + 1);

    // From the end back, chunk by chunk, until the tail holds more lines
    // than are shown (or the body is read whole).
    std::string tail;
    std::streamoff start = size;
    // One newline more than wanted is needed because the first line may be cut: for 100 rows, 101
    // newlines leave 100 whole lines once the first is removed.
    while (start > bodyStart && std::size_t(std::count(tail.begin(), tail.end(), '\n')) <= newest &&
           tail.size() < kLongestTail) {
        const std::streamoff from = std::max(bodyStart, start - kChunk);
        std::string chunk(std::size_t(start - from), '\0');
        in.clear();
        in.seekg(from);
        in.read(chunk.data(), std::streamsize(chunk.size()));
        // A short read, as when the file shrank meanwhile, is an error rather than a tail with a
        // gap.
        if (!in) {
            contents.error = "A(z) " + pathToUtf8(file) + " napló nem olvasható.";
            return contents;
        }
        // Chunks are read backwards, so each goes in front of the tail.
        tail.insert(0, chunk);
        start = from;
    }
    std::string_view lines(tail);
    if (start > bodyStart) {
        // The tail starts inside a line: that one is older than the rest.
        const std::size_t cut = lines.find('\n');
        lines.remove_prefix(cut == std::string_view::npos ? lines.size() : cut + 1);
        in.clear();
        // If the tail starts inside the fourth line of the body, three newlines lie before it, and
        // the cut line makes four older ones.
        contents.olderNotShown = newlinesBetween(in, bodyStart, start) + 1;
    }

    std::vector<std::string> fields;
    bool wellFormed = true;
    CsvRecords records(lines);
    while (records.next(fields, wellFormed)) {
        if (wellFormed && fields.size() == 1 && fields[0].empty())
            continue;  // a blank line
        std::optional<JournalRow> row;
        if (wellFormed)
            row = journalRow(fields);
        if (row)
            contents.rows.push_back(std::move(*row));
        else
            ++contents.skipped;
    }
    // A chunk usually holds more rows than wanted. With 250 rows and newest at 100, the first 150
    // are the oldest; they are removed and added to the older ones.
    if (contents.rows.size() > newest) {
        const std::size_t older = contents.rows.size() - newest;
        contents.rows.erase(contents.rows.begin(), contents.rows.begin() + std::ptrdiff_t(older));
        contents.olderNotShown += older;
    }
    std::reverse(contents.rows.begin(), contents.rows.end());
    // The set gives each name once and in order, taken only from the rows that are returned.
    std::set<std::string> machines;
    for (const JournalRow& row : contents.rows)
        if (!row.machine.empty())
            machines.insert(row.machine);
    contents.machines.assign(machines.begin(), machines.end());
    return contents;
}

} // namespace vordex
