#pragma once
// A picture as a PNG file, in the core: an RGB image and its encoder. The
// encoder writes the image data uncompressed (stored deflate blocks, with
// the Adler-32 and CRC-32 sums it computes itself), so no library is
// needed; a picture of 1000 by 1000 pixels is 3 MB.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vordex::nc {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class RgbImage {
public:
    RgbImage(int width, int height, Rgb ground);
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels outside the image are left alone.
    void set(int x, int y, Rgb colour);
    Rgb at(int x, int y) const;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }  // rows of R, G, B from the top

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};

// The PNG file of the image (8-bit RGB, no interlace).
std::string encodePng(const RgbImage& image);

// The checksums of the format, for the encoder and its tests.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);
std::uint32_t adler32(std::string_view bytes, std::uint32_t adler = 1);

} // namespace vordex::nc
