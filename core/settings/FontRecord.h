#pragma once
// The last font of the editors, kept in LastFont.vdi as one 84-byte
// little-endian record:
//   0  int32  height in pixels (negative: character height)
//   4  uint8  face name length, 0..64
//   5  64     face name, ANSI code page, zero padded
//   69 3      zeros
//   72 int32  size in points
//   76 uint8  style bits: 1 bold, 2 italic, 4 underline, 8 strike-out
//   77 3      zeros
//   80 uint32 colour, 0x00BBGGRR or a system-colour code

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vordex {

struct FontRecord {
    std::int32_t height = -13;
    std::string faceName = "Courier New";  // UTF-8
    std::int32_t size = 10;
    std::uint8_t style = 0;
    std::uint32_t color = 0x80000008;      // the window-text system colour

    enum Style : std::uint8_t { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    static constexpr std::size_t RecordSize = 84;
    static constexpr std::size_t MaxFaceName = 64;

    std::array<std::uint8_t, RecordSize> encode() const;
    // Nothing when fewer than 84 bytes are given.
    static std::optional<FontRecord> decode(const std::uint8_t* bytes, std::size_t size);

    bool operator==(const FontRecord&) const = default;
};

// The first record of the file; nothing when the file is missing or short.
std::optional<FontRecord> readLastFont(const std::filesystem::path& file);
// Replaces the file with the one record.
bool writeLastFont(const std::filesystem::path& file, const FontRecord& font);

} // namespace vordex
