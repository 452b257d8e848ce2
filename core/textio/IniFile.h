#pragma once
// Settings files in the Windows profile format: [section] headers and
// key=value lines. Sections and keys match without regard to letter case,
// values are trimmed and lose one pair of surrounding quotes on reading, and
// integers that are not whole numbers read as the default. Lines the program
// does not understand (comments, stray text) are kept as they are.
//
// The whole file lives in memory; writes change that copy and save() puts it
// on disk through a temporary file, so a crash never leaves half a file.
// Files are read in the ANSI code page unless they are UTF-8, and written
// back in the encoding they came in (UTF-8 with a byte-order mark when a
// value cannot be written in the code page).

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
    IniFile() = default;
    explicit IniFile(std::filesystem::path file);

    const std::filesystem::path& fileName() const { return file_; }
    // True when the file existed and was read (a missing file reads as empty).
    bool existed() const { return existed_; }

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

    // Writes the file if anything changed. False (with lastError()) on failure;
    // the file on disk is then the old one.
    bool save();
    const std::string& lastError() const { return error_; }

    // The file as it would be written, in UTF-8 with CR LF line ends.
    std::string text() const;

private:
    struct Line {
        std::string text;      // as read, without its line end
        bool isSection = false;
        std::string name;      // section name or key, trimmed
        std::string value;     // raw value, trimmed (keys only)
        bool isKey = false;
    };

    static Line parseLine(std::string text);
    // Index of the section header, or npos.
    std::size_t findSection(std::string_view section) const;
    // End of the section starting at header index (index of next header or size).
    std::size_t sectionEnd(std::size_t header) const;
    std::size_t findKey(std::size_t header, std::string_view key) const;
    const Line* findValue(std::string_view section, std::string_view key) const;

    std::filesystem::path file_;
    std::vector<Line> lines_;
    bool existed_ = false;
    bool utf8_ = false;
    bool bom_ = false;
    bool dirty_ = false;
    std::string error_;
};

} // namespace vordex
