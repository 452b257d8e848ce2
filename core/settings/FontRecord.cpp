/*
 * Converts the editor font to and from its fixed 84-byte record and keeps that record in a file.
 * writeLastFont encodes and replaces the file; readLastFont reads the whole file and lets decode
 * reject a short one. Both directions use the same literal offsets, so a layout change must be
 * made in encode and decode together.
 */
#include "core/settings/FontRecord.h"

#include "core/textio/Cp1250.h"
#include "core/platform/FileIo.h"

#include <cstring>

namespace vordex {
namespace {

void put32(std::uint8_t* p, std::uint32_t v)
{
    // Shifting makes the byte order independent of the host: 0x80000008 is stored as 08 00 00 80.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t get32(const std::uint8_t* p)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}

} // namespace

std::array<std::uint8_t, FontRecord::RecordSize> FontRecord::encode() const
{
    std::array<std::uint8_t, RecordSize> r{};
    put32(&r[0], static_cast<std::uint32_t>(height));
    // Converted before the cut, because the limit of 64 counts ANSI bytes, not UTF-8 ones.
    std::string ansi = utf8ToCp1250(faceName);
    if (ansi.size() > MaxFaceName)
        ansi.resize(MaxFaceName);
    r[4] = static_cast<std::uint8_t>(ansi.size());
    std::memcpy(&r[5], ansi.data(), ansi.size());
    put32(&r[72], static_cast<std::uint32_t>(size));
    r[76] = style & 0x0F;
    put32(&r[80], color);
    return r;
}

std::optional<FontRecord> FontRecord::decode(const std::uint8_t* bytes, std::size_t n)
{
    if (n < RecordSize)
        return std::nullopt;
    FontRecord f;
    f.height = static_cast<std::int32_t>(get32(bytes));
    std::size_t len = bytes[4];
    // The length byte can say up to 255; the clamp keeps the name within its 64-byte field.
    if (len > MaxFaceName)
        len = MaxFaceName;
    f.faceName = cp1250ToUtf8(std::string(reinterpret_cast<const char*>(bytes + 5), len));
    f.size = static_cast<std::int32_t>(get32(bytes + 72));
    f.style = bytes[76] & 0x0F;
    f.color = get32(bytes + 80);
    return f;
}

std::optional<FontRecord> readLastFont(const std::filesystem::path& file)
{
    auto data = readWholeFile(file);
    if (!data)
        return std::nullopt;
    return FontRecord::decode(reinterpret_cast<const std::uint8_t*>(data->data()), data->size());
}

bool writeLastFont(const std::filesystem::path& file, const FontRecord& font)
{
    auto record = font.encode();
    return writeFileAtomically(file, std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
}

} // namespace vordex
