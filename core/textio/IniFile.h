#pragma once
// Settings files in the Windows profile format: [section] headers and
// key=value lines. Sections and keys match without regard to letter case,
// values are trimmed and lose one pair of surrounding quotes on reading, and
// integers that are not whole numbers read as the default. Lines the program
// does not understand (comments, stray text) are kept as they are.
//
// The whole file lives in memory as one text with a small record per line;
// writes change that copy and save() puts it on disk through a temporary
// file, so a crash never leaves half a file. A file that is there but cannot
// be read whole (not a regular file, a read error, larger than the size
// limit) or is no text of ours (a NUL byte, a UTF-16 byte-order mark) reads
// as empty and is never written: save() refuses it, so the user's file
// stays as it is.
// Files are read in the ANSI code page unless they are UTF-8, and written
// back in the encoding they came in (UTF-8 with a byte-order mark when a
// value cannot be written in the code page). Lines end in CR LF or LF; a
// file without any LF (old Mac text) has its lines ended by CR.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/textio/TextCase.h"

namespace vordex {

class IniFile {
public:
    // Settings files are a few kilobytes; anything beyond this is not one.
    static constexpr std::uintmax_t kSizeLimit = std::uintmax_t{16} << 20;

    IniFile() = default;
    explicit IniFile(std::filesystem::path file, std::uintmax_t sizeLimit = kSizeLimit);

    const std::filesystem::path& fileName() const { return file_; }
    // True when the file existed and was read (a missing file reads as empty).
    bool existed() const { return existed_; }
    // True when the file is there but could not be read whole; save() then
    // refuses to write it.
    bool unreadable() const { return unreadable_; }
    // Why an unreadable file was not read, for a message after "nem
    // olvasható: "; empty when it was read.
    const std::string& unreadableReason() const { return reason_; }

    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    // An integer kept in a byte: its low eight bits, as the old byte-sized
    // settings wrapped (256 reads as 0, -1 as 255).
    std::uint8_t readByte(std::string_view section, std::string_view key, std::int32_t def) const;

    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void eraseSection(std::string_view section);
    void deleteKey(std::string_view section, std::string_view key);

    // Writes the file if anything changed. False (with lastError()) on failure
    // and for an unreadable file; the file on disk is then the old one.
    bool save();
    const std::string& lastError() const { return error_; }

    // The file as it would be written, in UTF-8 with CR LF line ends.
    std::string text() const;

private:
    enum class Kind : std::uint8_t { Other, Section, Key };
    // A line is a span of text_; `split` is the position of the ']' of a
    // section header or of the '=' of a key within the line.
    struct Line {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
        std::uint32_t split = 0;
        Kind kind = Kind::Other;
    };

    void load(std::uintmax_t sizeLimit);
    std::string_view lineText(const Line& line) const { return {text_.data() + line.start, line.length}; }
    std::string_view nameOf(const Line& line) const;
    std::string_view valueOf(const Line& line) const;
    // Adds the text to text_ and returns it as a parsed line.
    Line makeLine(std::string_view text);
    static Line parseLine(std::string_view text, std::uint32_t start);
    void insertLine(std::size_t at, const Line& line);
    // The sections in file order, found by scanning once after every change
    // of the line structure that the cheap updates do not cover.
    void buildIndex() const;
    // Position in headers_ of the first section of that name, or npos.
    std::size_t findSection(std::string_view section) const;
    // Line after the last line of the section at position `ordinal`.
    std::size_t sectionEnd(std::size_t ordinal) const;
    std::size_t findKey(std::size_t ordinal, std::string_view key) const;
    const Line* findValue(std::string_view section, std::string_view key) const;

    std::filesystem::path file_;
    std::string text_;          // lines as read, then the text of lines written since
    std::vector<Line> lines_;
    mutable std::vector<std::uint32_t> headers_;  // line indices of the section headers
    mutable bool indexValid_ = false;
    bool existed_ = false;
    bool unreadable_ = false;
    bool utf8_ = false;
    bool bom_ = false;
    bool dirty_ = false;
    std::string error_;
    std::string reason_;
};

} // namespace vordex
