/*
 * Turns an RGB image into the bytes of a PNG file. encodePng() lays out the rows with their filter
 * bytes, wraps them in a zlib stream and packs that into chunks. The two sums cover different
 * bytes: Adler-32 the raw rows before wrapping, CRC-32 a chunk's type and data after it, so the
 * stream must be complete before its chunk is written.
 */
#include "core/ncprogram/PngPicture.h"

#include <algorithm>
#include <array>

namespace vordex::nc {
namespace {

const std::array<std::uint32_t, 256>& crcTable()
{
    // Built once, on the first call; each entry is the CRC remainder of one byte value, so crc32()
    // can take a byte per step instead of a bit.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Highest byte first, the order PNG and the closing Adler-32 use; the block lengths inside the
// deflate data run the other way.
void appendBig32(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

void appendChunk(std::string& out, const char* type, std::string_view data)
{
    appendBig32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length field, because the CRC covers the type and data but not the length.
    const std::size_t start = out.size();
    out += type;
    out += data;
    appendBig32(out, crc32(std::string_view(out).substr(start)));
}

} // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc)
{
    const auto& table = crcTable();
    // The complement here undoes the one at the return, so a long input can be summed in pieces by
    // passing the last result back in.
    crc = ~crc;
    for (const char b : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes, std::uint32_t adler)
{
    std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
    // 5552 bytes at most between reductions keep b below 2^32.
    while (!bytes.empty()) {
        const std::size_t n = std::min<std::size_t>(bytes.size(), 5552);
        for (std::size_t i = 0; i < n; ++i) {
            a += static_cast<std::uint8_t>(bytes[i]);
            b += a;
        }
        a %= 65521;
        b %= 65521;
        bytes.remove_prefix(n);
    }
    // For the single byte "a" (97), a is 1 + 97 = 98 and b is 0 + 98 = 98, giving 0x00620062.
    return b << 16 | a;
}

RgbImage::RgbImage(int width, int height, Rgb ground)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 3)
{
    for (std::size_t i = 0; i < bytes_.size(); i += 3) {
        bytes_[i] = ground.r;
        bytes_[i + 1] = ground.g;
        bytes_[i + 2] = ground.b;
    }
}

void RgbImage::set(int x, int y, Rgb c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // Widened before multiplying, so large pictures don't overflow int. With a width of 10, pixel
    // (2, 1) starts at byte (10 + 2) * 3 = 36.
    std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

Rgb RgbImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    return {p[0], p[1], p[2]};
}

std::string encodePng(const RgbImage& image)
{
    // The scan lines, each after its filter byte (0: none).
    const std::size_t row = static_cast<std::size_t>(image.width()) * 3;
    std::string raw;
    raw.reserve((row + 1) * image.height());
    const char* pixels = reinterpret_cast<const char*>(image.bytes().data());
    for (int y = 0; y < image.height(); ++y) {
        raw += '\0';
        raw.append(pixels + row * y, row);
    }
    // A zlib stream of stored blocks of at most 65535 bytes.
    std::string z;
    z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    z += '\x78';
    z += '\x01';
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        z += static_cast<char>(at + n == raw.size() ? 1 : 0);  // BFINAL, BTYPE 00
        // The length goes low byte first, then its complement: n = 300 gives 2C 01 D3 FE.
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    appendBig32(z, adler32(raw));

    std::string header;
    appendBig32(header, static_cast<std::uint32_t>(image.width()));
    appendBig32(header, static_cast<std::uint32_t>(image.height()));
    header += "\x08\x02";         // 8 bits, RGB
    header.append(3, '\0');       // deflate, adaptive filters, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", z);
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace vordex::nc
