#pragma once
// One picture of the backplot as pixel line segments, sorted into strokes by
// how they are drawn (rapid, feed in the tool's colour, the highlighted
// block). The widget only draws these.
//
// Thinning: every point is snapped to its pixel before drawing, and a
// segment that stays in the pixel the stroke already ends in is left out, so
// a million short moves make only as many segments as the pixels they cross
// and the picture covers exactly the pixels that drawing every move would.
// Segments entirely off the screen on one side are left out; arcs are
// flattened for the zoom, their chords within a quarter pixel of the curve.

#include "core/ncprogram/PathStore.h"
#include "core/ncprogram/PathView.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vordex::nc {

struct PixelSegment {
    std::int32_t x1, y1, x2, y2;
    friend bool operator==(const PixelSegment&, const PixelSegment&) = default;
};

enum class StrokeKind : std::uint8_t { Rapid, Feed, Highlight };

struct Stroke {
    StrokeKind kind = StrokeKind::Feed;
    std::uint16_t toolSlot = 0;  // the colour of a feed stroke
    std::vector<PixelSegment> segments;
    // Single pixels of the screen, a bit each (row by row, the frame's
    // width a row), for the segments of a pixel or two; empty when none.
    std::vector<std::uint64_t> pixels;
    bool pixel(int x, int y, int width) const;
};

struct FrameOptions {
    // Only the moves from `from` and before `limit` are drawn (the replay
    // slider; the highlight drawn over a picture without it).
    std::size_t from = 0;
    std::size_t limit = SIZE_MAX;
    // The moves of this range are drawn as the highlight.
    PathStore::Range highlight;
    // Off: every segment drawn as it is (for comparison).
    bool thin = true;
    // Segments of a pixel or two on the screen as the strokes' pixels
    // (off: as segments, for a drawing of lines only).
    bool pixels = true;
    static constexpr std::size_t kToolColours = 8;
};

// The colours of the strokes (0xRRGGBB): one per tool in the order of use,
// the rapid moves', the highlighted block's.
inline constexpr std::uint32_t kToolColours[FrameOptions::kToolColours] = {
    0x005ac8, 0x008c3c, 0xaa00aa, 0xbe6e00, 0x0096a0, 0x783c14, 0x5a5adc, 0x969600,
};
inline constexpr std::uint32_t kRapidColour = 0xc82828;
inline constexpr std::uint32_t kHighlightColour = 0xffa000;
std::uint32_t strokeColour(const Stroke& stroke);

struct Frame {
    std::vector<Stroke> strokes;  // rapid, the feed colours, the highlight
    int width = 0;                // the screen the pixels are of
    int height = 0;
    std::size_t segments() const;
    // Where the replay stands: the end of the last move drawn.
    std::optional<Point2> position;
};

Frame buildFrame(const PathStore& path, const ViewTransform& view, const FrameOptions& options = {});

// The points of one move on screen, arcs flattened (the first is its start).
void movePoints(const PathStore& path, std::size_t index, const ViewTransform& view, std::vector<Point2>& out);

// The move whose line passes nearest a screen point, within `tolerance`
// pixels, among the first `limit` moves; nothing when none is that near.
std::optional<std::size_t> hitTest(const PathStore& path, const ViewTransform& view, Point2 screen,
                                   double tolerance = 6, std::size_t limit = SIZE_MAX);

} // namespace vordex::nc
