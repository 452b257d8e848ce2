/*
 * Reads a settings file into one text buffer, text_, with a record per line pointing into it, and
 * serves lookups, edits and saving from those records. The constructor runs load(), which checks
 * and decodes the bytes and parses the lines. A lookup goes from a section name to a position in
 * headers_, then to a key line within that section. Edits append text through makeLine() and put
 * the record into lines_, leaving replaced text behind. A change of the line structure must either
 * adjust headers_ or clear indexValid_, and must set dirty_, or save() skips a file that already
 * exists.
 */
#include "core/textio/IniFile.h"

#include "core/textio/AsciiText.h"
#include "core/textio/Cp1250.h"
#include "core/platform/FileIo.h"
#include "core/textio/IntParse.h"
#include "core/textio/TextLines.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace vordex {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One pair of matching quotes around a value is removed on reading.
std::string unquote(std::string value)
{
    // The size test keeps a lone quote from matching itself as both first and last character.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string_view trimBlanks(std::string_view s) { return trim(s, Blanks::SpaceTabCrLf); }

// Names match without regard to case; two ASCII names of different lengths
// never do, which spares the case mapping for nearly every line compared.
bool sameName(std::string_view candidate, std::string_view wanted, bool wantedAscii)
{
    // Once a letter outside ASCII is involved, unequal byte lengths prove nothing, since a case
    // pair may differ in UTF-8 length.
    if (wantedAscii && candidate.size() != wanted.size() && isAscii(candidate))
        return false;
    return equalsIgnoreCase(candidate, wanted);
}

constexpr std::size_t kRoomForWrites = 4096;
// Line keeps its offsets in 32 bits, so text_ must not outgrow that range.
constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();
constexpr const char* kNotWritten = "Az állomány nem olvasható, ezért nem íródik felül.";

std::string tooLarge(std::uintmax_t sizeLimit)
{
    // From 1 MiB up the limit is told in whole MiB, rounded down; a smaller one, say 1000, in
    // bytes.
    return sizeLimit >= (std::uintmax_t{1} << 20)
               ? "nagyobb " + std::to_string(sizeLimit >> 20) + " MiB-nál"
               : "nagyobb " + std::to_string(sizeLimit) + " bájtnál";
}

// Bytes that are no settings text in any encoding the program writes: what
// a wrong reading would show, and a save would append to, garbled.
const char* foreignText(std::string_view bytes)
{
    // The mark is tested before the NUL search because UTF-16 text usually contains NUL bytes and
    // would get the vaguer reason.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return "UTF-16 kódolású; ANSI vagy UTF-8 kódolással mentve olvasható";
    if (bytes.find('\0') != std::string_view::npos)
        return "nem szöveg (NUL bájtot tartalmaz)";
    return nullptr;
}

} // namespace

IniFile::IniFile(std::filesystem::path file, std::uintmax_t sizeLimit) : file_(std::move(file)) { load(sizeLimit); }

void IniFile::load(std::uintmax_t sizeLimit)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file_, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return;  // a missing file (or a dangling link) reads as empty and may be created
    // Failure is assumed from here on: every early return below leaves the file marked unreadable,
    // with this general reason unless a more exact one is set. The flags are cleared once the text
    // is accepted.
    unreadable_ = true;
    error_ = kNotWritten;
    reason_ = "olvasási hiba";
    if (status.type() != std::filesystem::file_type::regular) {
        reason_ = "nem közönséges állomány";
        return;  // a folder, a pipe, a device: nothing a settings file can be
    }
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    if (ec)
        return;
    // Tested before the buffer is sized, so a huge file costs no memory.
    if (size > sizeLimit) {
        reason_ = tooLarge(sizeLimit);
        return;
    }
    std::FILE* f = openFile(file_, "rb");
    if (!f)
        return;
    // Read at most one byte past the limit: a file that grew since is refused
    // too, and nothing endless is read.
    const std::uintmax_t cap = sizeLimit + (sizeLimit < std::numeric_limits<std::uintmax_t>::max() ? 1 : 0);
    // Room for the lines a run writes, so the first change does not copy
    // the whole text.
    std::string data;
    data.reserve(static_cast<std::size_t>(size) + 1 + kRoomForWrites);
    // The spare byte lets an unchanged file finish in one pass: for 100 bytes the buffer is 101,
    // fread returns 100, and the short count ends the loop.
    data.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    for (;;) {
        got += std::fread(data.data() + got, 1, data.size() - got, f);
        // A full buffer within the limit means the file is longer than file_size() said, so the
        // buffer is doubled, up to cap, and reading goes on.
        if (got < data.size() || got > sizeLimit)
            break;
        data.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(data.size() * 2, cap)));
    }
    // The error flag has to be taken before fclose(), after which the stream may not be used.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return;
    if (got > sizeLimit) {
        reason_ = tooLarge(sizeLimit);
        return;
    }
    data.resize(got);
    if (const char* foreign = foreignText(data)) {
        reason_ = foreign;
        return;
    }

    std::string_view bytes = data;
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        utf8_ = true;
        bom_ = true;
        bytes.remove_prefix(kUtf8Bom.size());
    } else if (!isAscii(bytes) && isValidUtf8(bytes)) {
        // Pure ASCII does not get here and leaves utf8_ false, so save() can still choose the code
        // page for it.
        utf8_ = true;
    }
    if (utf8_ || isAscii(bytes)) {
        // Removes the mark, if there was one, from the front. bytes points into data and must not
        // be used after this.
        data.erase(0, data.size() - bytes.size());
        text_ = std::move(data);  // ASCII reads the same in the code page
    } else {
        text_ = cp1250ToUtf8(bytes);
        // Swapping with an empty string gives the memory back, which clear() need not do.
        std::string().swap(data);
    }
    // Checked after decoding because code page letters grow in UTF-8. On refusal lines_ is still
    // empty, so the file reads as empty.
    if (text_.size() > kMaxText) {
        std::string().swap(text_);
        return;
    }
    unreadable_ = false;
    error_.clear();
    reason_.clear();
    existed_ = true;

    // Done in place before any line is cut, so the offsets recorded below fit the changed text.
    if (text_.find('\n') == std::string::npos)
        std::replace(text_.begin(), text_.end(), '\r', '\n');  // old Mac line ends: CR alone
    lines_.reserve(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1);
    for (std::string_view line : TextLines(text_, LineEnds::Terminate)) {
        // The CR is left out of the record so that values and comparisons do not see it; text()
        // adds CR LF again.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Offsets are stored instead of pointers because text_ may move in memory when it grows.
        lines_.push_back(parseLine(line, static_cast<std::uint32_t>(line.data() - text_.data())));
    }
}

// Classifies one line. split is counted from the start of the untrimmed line, not of text_, so a
// line can be moved by changing start alone. For "  [a]" the trimmed text begins at 2 and its ']'
// is at 2, so split is 4.
IniFile::Line IniFile::parseLine(std::string_view text, std::uint32_t start)
{
    Line line;
    line.start = start;
    line.length = static_cast<std::uint32_t>(text.size());
    const std::string_view t = trimBlanks(text);
    if (t.empty() || t[0] == ';')
        return line;
    const auto offset = static_cast<std::uint32_t>(t.data() - text.data());
    // A header without ']' stays Other and is not tried as a key, even when it holds a '=', as in
    // "[a=b".
    if (t[0] == '[') {
        std::size_t close = t.find(']');
        if (close != std::string::npos) {
            line.kind = Kind::Section;
            line.split = offset + static_cast<std::uint32_t>(close);
        }
        return line;
    }
    // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c".
    std::size_t eq = t.find('=');
    if (eq == std::string::npos)
        return line;
    line.kind = Kind::Key;
    line.split = offset + static_cast<std::uint32_t>(eq);
    return line;
}

std::string_view IniFile::nameOf(const Line& line) const
{
    const std::string_view before = trimBlanks(lineText(line).substr(0, line.split));
    if (line.kind != Kind::Section)
        return before;
    return trimBlanks(before.substr(1));  // after the '['
}

std::string_view IniFile::valueOf(const Line& line) const { return trimBlanks(lineText(line).substr(line.split + 1)); }

// The returned record must be put into lines_ before the next call: compaction keeps only text
// that lines_ refers to. Any view into text_ may be invalid afterwards.
IniFile::Line IniFile::makeLine(std::string_view text)
{
    if (text_.size() + text.size() > kMaxText) {
        // Only replaced lines' old text lies between the live lines: drop it.
        std::string live;
        for (Line& line : lines_) {
            const auto start = static_cast<std::uint32_t>(live.size());
            live += lineText(line);
            line.start = start;
        }
        text_.swap(live);
    }
    const auto start = static_cast<std::uint32_t>(text_.size());
    text_ += text;
    return parseLine(std::string_view(text_).substr(start), start);
}

void IniFile::insertLine(std::size_t at, const Line& line)
{
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
    if (!indexValid_)
        return;
    auto next = std::lower_bound(headers_.begin(), headers_.end(), static_cast<std::uint32_t>(at));
    for (auto h = next; h != headers_.end(); ++h)
        ++*h;
    // Placed after the shift, so the new header keeps its own index and the order stays ascending.
    if (line.kind == Kind::Section)
        headers_.insert(next, static_cast<std::uint32_t>(at));
}

// Called from const lookups, which is why headers_ and indexValid_ are mutable. The scan is put
// off until a lookup needs it.
void IniFile::buildIndex() const
{
    if (indexValid_)
        return;
    headers_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section)
            headers_.push_back(static_cast<std::uint32_t>(i));
    indexValid_ = true;
}

// The result is a position in headers_, not a line number. This call also refreshes the index,
// which sectionEnd() and findKey() use without checking it.
std::size_t IniFile::findSection(std::string_view section) const
{
    buildIndex();
    const std::string_view wanted = trimBlanks(section);
    const bool ascii = isAscii(wanted);
    for (std::size_t i = 0; i < headers_.size(); ++i)
        if (sameName(nameOf(lines_[headers_[i]]), wanted, ascii))
            return i;
    return std::string::npos;
}

std::size_t IniFile::sectionEnd(std::size_t ordinal) const
{
    // The last section runs to the end of the file: with headers at 2 and 7 in ten lines, the ends
    // are 7 and 10.
    return ordinal + 1 < headers_.size() ? headers_[ordinal + 1] : lines_.size();
}

std::size_t IniFile::findKey(std::size_t ordinal, std::string_view key) const
{
    const std::string_view wanted = trimBlanks(key);
    const bool ascii = isAscii(wanted);
    const std::size_t end = sectionEnd(ordinal);
    // The first of several equal keys wins. Lines above the first header belong to no section and
    // are not reached.
    for (std::size_t i = headers_[ordinal] + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Key && sameName(nameOf(lines_[i]), wanted, ascii))
            return i;
    return std::string::npos;
}

// The pointer goes into lines_ and holds only until the next write or erase.
const IniFile::Line* IniFile::findValue(std::string_view section, std::string_view key) const
{
    std::size_t ordinal = findSection(section);
    if (ordinal == std::string::npos)
        return nullptr;
    std::size_t k = findKey(ordinal, key);
    return k == std::string::npos ? nullptr : &lines_[k];
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const
{
    const Line* line = findValue(section, key);
    // Trimming comes before unquoting, so blanks inside the quotes survive.
    return line ? unquote(std::string(valueOf(*line))) : std::string(def);
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key, std::int32_t def) const
{
    const Line* line = findValue(section, key);
    if (!line)
        return def;
    // Quotes are removed first, so "12" in quotes still reads as a number.
    return parseInt32(unquote(std::string(valueOf(*line)))).value_or(def);
}

std::uint8_t IniFile::readByte(std::string_view section, std::string_view key, std::int32_t def) const
{
    // The default is cut to eight bits as well: 300 gives 44.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(readInteger(section, key, def)) & 0xFF);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    // Any whole number other than 0 is true; a word such as "yes" is no integer and gives the
    // default.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::sectionExists(std::string_view section) const { return findSection(section) != std::string::npos; }

bool IniFile::valueExists(std::string_view section, std::string_view key) const
{
    return findValue(section, key) != nullptr;
}

// Names come in file order, and a section that occurs twice is listed twice.
std::vector<std::string> IniFile::sections() const
{
    buildIndex();
    std::vector<std::string> result;
    result.reserve(headers_.size());
    for (std::uint32_t header : headers_)
        result.emplace_back(nameOf(lines_[header]));
    return result;
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> result;
    std::size_t ordinal = findSection(section);
    if (ordinal == std::string::npos)
        return result;
    std::size_t end = sectionEnd(ordinal);
    for (std::size_t i = headers_[ordinal] + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Key)
            result.emplace_back(nameOf(lines_[i]));
    return result;
}

// Three cases: a missing section is added at the end with its key, an existing key is replaced
// where it stands, and a new key joins its section.
void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string k(trimBlanks(key));
    std::size_t ordinal = findSection(section);
    if (ordinal == std::string::npos) {
        // A new section goes at the end, after a blank line when the file has text.
        if (!lines_.empty() && !trimBlanks(lineText(lines_.back())).empty())
            insertLine(lines_.size(), makeLine(""));
        std::string header = "[";
        header += trimBlanks(section);
        header += ']';
        insertLine(lines_.size(), makeLine(header));
        insertLine(lines_.size(), makeLine(k + "=" + std::string(value)));
        dirty_ = true;
        return;
    }
    std::size_t at = findKey(ordinal, key);
    if (at != std::string::npos) {
        // Keeps the file's own spelling of the key. It is copied because makeLine() may move the
        // text the name points into.
        std::string text(nameOf(lines_[at]));
        text += '=';
        text += value;
        // An identical line leaves dirty_ alone and so causes no save. The comparison covers the
        // whole line: " k = 1" set to 1 becomes "k=1" and counts as a change.
        if (lineText(lines_[at]) != text) {
            const Line line = makeLine(text);
            if (line.kind != lines_[at].kind)
                indexValid_ = false;
            lines_[at] = line;
            dirty_ = true;
        }
        return;
    }
    // A new key goes after the section's last non-blank line.
    const std::size_t header = headers_[ordinal];
    std::size_t insert = sectionEnd(ordinal);
    // Blank lines before the next header stay below the new key. With a header at 0, a key at 1, a
    // blank at 2 and the next header at 3, the key goes in at 2. The bound keeps it below its own
    // header.
    while (insert > header + 1 && trimBlanks(lineText(lines_[insert - 1])).empty())
        --insert;
    insertLine(insert, makeLine(k + "=" + std::string(value)));
    dirty_ = true;
}

void IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section)
{
    std::size_t ordinal;
    // Repeats until no section of that name is left. Clearing indexValid_ makes the next search
    // rebuild headers_, whose line numbers the erase has shifted.
    while ((ordinal = findSection(section)) != std::string::npos) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(headers_[ordinal]),
                     lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(ordinal)));
        indexValid_ = false;
        dirty_ = true;
    }
}

void IniFile::deleteKey(std::string_view section, std::string_view key)
{
    std::size_t ordinal = findSection(section);
    if (ordinal == std::string::npos)
        return;
    std::size_t at = findKey(ordinal, key);
    if (at == std::string::npos)
        return;
    // Only the record goes; its text stays in text_ unused until makeLine() compacts it.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    indexValid_ = false;
    dirty_ = true;
}

std::string IniFile::text() const
{
    std::size_t size = 0;
    for (const Line& line : lines_)
        size += line.length + 2;
    std::string out;
    out.reserve(size);
    for (const Line& line : lines_) {
        out += lineText(line);
        out += "\r\n";
    }
    return out;
}

bool IniFile::save()
{
    if (unreadable_) {
        error_ = kNotWritten;
        return false;
    }
    // A file that did not exist is written even without changes.
    if (!dirty_ && existed_)
        return true;
    std::string content = text();
    std::string bytes;
    if (!utf8_ && isRepresentableInCp1250(content)) {
        bytes = utf8ToCp1250(content);
    } else {
        // A file that came without a mark keeps that form; one that must
        // leave the code page gets the mark, so it reads back as UTF-8.
        if (!utf8_)
            bom_ = true;
        // Stays set, so later saves keep to UTF-8 even if the text would fit the code page again.
        utf8_ = true;
        bytes = bom_ ? std::string(kUtf8Bom) + content : content;
    }
    // On failure dirty_ keeps its value, so the changes are still pending for another save().
    if (!writeFileAtomically(file_, bytes, &error_))
        return false;
    existed_ = true;
    dirty_ = false;
    return true;
}

} // namespace vordex
