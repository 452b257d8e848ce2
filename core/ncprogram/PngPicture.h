#pragma once
// The path as a PNG picture, drawn in the core: an RGB image, a canvas that
// draws lines into it (rapid moves 1 px and dashed, feed moves 2 px and
// solid, in the tool's colour, on white) and a PNG encoder. The encoder
// writes the image data uncompressed (stored deflate blocks, with the
// Adler-32 and CRC-32 sums it computes itself), so no library is needed; a
// picture of 1000 by 1000 pixels is 3 MB.

#include "core/ncprogram/PlotView.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vordex::nc {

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

class RasterCanvas : public PlotCanvas {
public:
    explicit RasterCanvas(const PlotView& view);
    void begin(const PlotStyle& style, PlotPoint from) override;
    void lineTo(PlotPoint to) override;
    void arcTo(PlotPoint, double, bool) override {}
    bool drawsArcs() const override { return false; }
    const RgbImage& image() const { return image_; }

private:
    RgbImage image_;
    PlotStyle style_;
    PlotPoint pen_;
    double dash_ = 0;  // how far along the stroke, for the dashes
};

} // namespace vordex::nc
