#pragma once
// A backplot picture as pixels: a frame's strokes drawn into 32-bit pixels
// (0xffRRGGBB, rows from the top, the frame's width a row), as the window
// shows them and the PNG holds them. Rapid moves 1 px dashed (4 pixels on,
// 2 off from each segment's start), feed moves 1 px solid, the highlight
// 4 px wide, the strokes' single pixels; no antialiasing; a later stroke
// over an earlier one, and in a stroke its segments over its pixels.
//
// The drawing goes last to first and sets only pixels not set yet, which
// for opaque lines gives the same picture as painting in order. Each block
// of 64 x 64 pixels counts its pixels not set yet, so the part of a segment
// over a full block is passed at once; elsewhere a segment is walked a
// pixel a step without a branch but the one for a pixel not set yet. The
// screen is shared out in bands of whole blocks, each drawn by a thread of
// its own (a few, as the processor has them).

#include "core/ncprogram/PathFrame.h"
#include "core/ncprogram/PngPicture.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vordex::nc {

// A segment's pixels: max(|dx|, |dy|) + 1 steps, the long axis a pixel a
// step, the other rounded (half up) from the exact line.

constexpr std::uint32_t kWhite = 0xffffffff;
constexpr int kHighlightWidth = 4;

// The reference: every stroke drawn in order, each pixel painted over,
// into `pixels` (width x height, its ground as it is).
void paintFrameForward(const Frame& frame, std::vector<std::uint32_t>& pixels);

class FrameRaster {
public:
    // `frame` is read while drawing: it must stay as it is until then.
    // `threads`: at most this many bands (0: as many as the processor has
    // cores, up to kMostThreads).
    explicit FrameRaster(const Frame& frame, unsigned threads = 0);
    static constexpr unsigned kMostThreads = 4;

    using Clock = std::chrono::steady_clock;
    // Draws on; with a deadline, stops soon after it has passed. True when
    // all is drawn.
    bool draw(std::optional<Clock::time_point> deadline = std::nullopt);
    bool complete() const;

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels: the drawn ones opaque, the rest 0 (transparent) until
    // the ground is filled in.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    void fillGround(std::uint32_t ground = kWhite);
    RgbImage image() const;

private:
    // Rows [top, bottom] of the screen and where their drawing stands: the
    // strokes from `stroke` on are drawn; of the one before it, the
    // segments from `segment` on once begun.
    struct Band {
        std::int32_t top, bottom;
        std::size_t stroke;
        std::size_t segment = 0;
        bool begun = false;
    };
    bool drawBand(Band& band, std::optional<Clock::time_point> deadline);
    // Sets a pixel of the screen not set yet.
    void set(std::int32_t x, std::int32_t y, std::uint32_t colour);
    template <bool Dashed>
    void line(const Band& band, const PixelSegment& s, std::uint32_t colour);
    void wideLine(const Band& band, const PixelSegment& s, std::uint32_t colour);
    void strokePixels(const Band& band, const Stroke& stroke, std::uint32_t colour);

    const Frame& frame_;
    int width_, height_;
    int blocksX_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint16_t> blockLeft_;  // pixels of each block not set yet
    std::vector<Band> bands_;
};

} // namespace vordex::nc
