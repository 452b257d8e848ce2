#include "core/textio/IniFile.h"

#include "core/textio/AsciiText.h"
#include "core/textio/Cp1250.h"
#include "core/platform/FileIo.h"
#include "core/textio/IntParse.h"
#include "core/textio/TextLines.h"

namespace vordex {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One pair of matching quotes around a value is removed on reading.
std::string unquote(std::string value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::string_view trimBlanks(std::string_view s) { return trim(s, Blanks::SpaceTabCrLf); }

} // namespace

IniFile::IniFile(std::filesystem::path file) : file_(std::move(file))
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec))
        return;
    std::optional<std::string> data = readWholeFile(file_, &error_);
    if (!data)
        return;
    existed_ = true;
    std::string_view bytes = *data;
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        utf8_ = true;
        bom_ = true;
        bytes.remove_prefix(kUtf8Bom.size());
    } else if (!isAscii(bytes) && isValidUtf8(bytes)) {
        utf8_ = true;
    }
    std::string text = utf8_ ? std::string(bytes) : cp1250ToUtf8(bytes);

    for (std::string_view line : TextLines(text, LineEnds::Terminate)) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.push_back(parseLine(std::string(line)));
    }
}

IniFile::Line IniFile::parseLine(std::string text)
{
    Line line;
    line.text = std::move(text);
    const std::string_view t = trimBlanks(line.text);
    if (t.empty() || t[0] == ';')
        return line;
    if (t[0] == '[') {
        std::size_t close = t.find(']');
        if (close != std::string::npos) {
            line.isSection = true;
            line.name = trimBlanks(t.substr(1, close - 1));
        }
        return line;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string::npos)
        return line;
    line.isKey = true;
    line.name = trimBlanks(t.substr(0, eq));
    line.value = trimBlanks(t.substr(eq + 1));
    return line;
}

std::size_t IniFile::findSection(std::string_view section) const
{
    const std::string_view wanted = trimBlanks(section);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isSection && equalsIgnoreCase(lines_[i].name, wanted))
            return i;
    return std::string::npos;
}

std::size_t IniFile::sectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < lines_.size() && !lines_[i].isSection)
        ++i;
    return i;
}

std::size_t IniFile::findKey(std::size_t header, std::string_view key) const
{
    const std::string_view wanted = trimBlanks(key);
    std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].isKey && equalsIgnoreCase(lines_[i].name, wanted))
            return i;
    return std::string::npos;
}

const IniFile::Line* IniFile::findValue(std::string_view section, std::string_view key) const
{
    std::size_t header = findSection(section);
    if (header == std::string::npos)
        return nullptr;
    std::size_t k = findKey(header, key);
    return k == std::string::npos ? nullptr : &lines_[k];
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const
{
    const Line* line = findValue(section, key);
    return line ? unquote(line->value) : std::string(def);
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key, std::int32_t def) const
{
    const Line* line = findValue(section, key);
    if (!line)
        return def;
    return parseInt32(unquote(line->value)).value_or(def);
}

std::uint8_t IniFile::readByte(std::string_view section, std::string_view key, std::int32_t def) const
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(readInteger(section, key, def)) & 0xFF);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::sectionExists(std::string_view section) const { return findSection(section) != std::string::npos; }

bool IniFile::valueExists(std::string_view section, std::string_view key) const
{
    return findValue(section, key) != nullptr;
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> result;
    for (const Line& line : lines_)
        if (line.isSection)
            result.push_back(line.name);
    return result;
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    std::vector<std::string> result;
    std::size_t header = findSection(section);
    if (header == std::string::npos)
        return result;
    std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].isKey)
            result.push_back(lines_[i].name);
    return result;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string k(trimBlanks(key));
    std::string v(value);
    std::size_t header = findSection(section);
    if (header == std::string::npos) {
        // A new section goes at the end, after a blank line when the file has text.
        if (!lines_.empty() && !trimBlanks(lines_.back().text).empty())
            lines_.push_back(parseLine(""));
        std::string header = "[";
        header += trimBlanks(section);
        header += ']';
        lines_.push_back(parseLine(std::move(header)));
        lines_.push_back(parseLine(k + "=" + v));
        dirty_ = true;
        return;
    }
    std::size_t at = findKey(header, key);
    if (at != std::string::npos) {
        std::string text = lines_[at].name + "=" + v;
        if (lines_[at].text != text) {
            lines_[at] = parseLine(text);
            dirty_ = true;
        }
        return;
    }
    // A new key goes after the section's last non-blank line.
    std::size_t end = sectionEnd(header);
    std::size_t insert = end;
    while (insert > header + 1 && trimBlanks(lines_[insert - 1].text).empty())
        --insert;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), parseLine(k + "=" + v));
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
    std::size_t header;
    while ((header = findSection(section)) != std::string::npos) {
        std::size_t end = sectionEnd(header);
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(end));
        dirty_ = true;
    }
}

void IniFile::deleteKey(std::string_view section, std::string_view key)
{
    std::size_t header = findSection(section);
    if (header == std::string::npos)
        return;
    std::size_t at = findKey(header, key);
    if (at == std::string::npos)
        return;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    dirty_ = true;
}

std::string IniFile::text() const
{
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

bool IniFile::save()
{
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
        utf8_ = true;
        bytes = bom_ ? std::string(kUtf8Bom) + content : content;
    }
    if (!writeFileAtomically(file_, bytes, &error_))
        return false;
    existed_ = true;
    dirty_ = false;
    return true;
}

} // namespace vordex
