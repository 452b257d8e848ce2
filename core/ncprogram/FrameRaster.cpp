/*
 * Draws a frame's strokes as pixels, topmost first: the last stroke is drawn first and a pixel
 * once set is never overdrawn, so hidden parts cost little. A pixel value of 0 means still free,
 * and a count of free pixels per block lets thin lines jump over full blocks. The image is cut
 * into bands that threads draw independently; each band remembers where it stopped, so draw() can
 * be called again after a deadline. fillGround() belongs after the drawing is complete.
 * paintFrameForward() paints in the plain order, later strokes over earlier ones, using the same
 * step arithmetic.
 */
#include "core/ncprogram/FrameRaster.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <thread>

namespace vordex::nc {
namespace {

struct LineStep {
    std::int32_t x, y;
};

constexpr int kBlockShift = 6;  // 64 pixels
constexpr int kBlock = 1 << kBlockShift;
// Steps walked between looks at the block a segment is in.
constexpr std::int64_t kStepsBetweenBlocks = 16;
constexpr std::int64_t kDashOn = 4;
constexpr std::int64_t kDashPeriod = 6;
// An even width puts its extra pixel after the centre: width 4 gives 1 before and 2 after.
constexpr int kWideBefore = (kHighlightWidth - 1) / 2;  // pixels of the wide line before its centre
constexpr int kWideAfter = kHighlightWidth / 2;
// Segments drawn between looks at the clock.
constexpr unsigned kSegmentsBetweenClocks = 64;

// A segment as steps along its long ("major") axis; the other ("minor")
// moves `minor` pixels over `major` steps.
struct Steps {
    std::int64_t major, minor;  // lengths, major >= minor
    int majorSign, minorSign;
    bool xMajor;
    std::int64_t majorStart, minorStart;

    explicit Steps(const PixelSegment& s)
    {
        // Widened before subtracting, since the difference of two 32-bit coordinates may not fit
        // in 32 bits.
        const std::int64_t dx = std::int64_t(s.x2) - s.x1, dy = std::int64_t(s.y2) - s.y1;
        xMajor = std::abs(dx) >= std::abs(dy);
        const std::int64_t dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
        major = std::abs(dMajor);
        minor = std::abs(dMinor);
        majorSign = (dMajor > 0) - (dMajor < 0);
        minorSign = (dMinor > 0) - (dMinor < 0);
        majorStart = xMajor ? s.x1 : s.y1;
        minorStart = xMajor ? s.y1 : s.x1;
    }
    // Both ends are drawn, so a segment of no length is still one pixel.
    std::int64_t count() const { return major + 1; }
    // The minor offset at step i: the exact line's, rounded half up.
    std::int64_t offset(std::int64_t i) const { return major == 0 ? 0 : (2 * i * minor + major) / (2 * major); }
    // The last step whose minor offset is at most m (-1: none).
    std::int64_t lastAtMost(std::int64_t m) const
    {
        if (m < 0)
            return -1;
        if (minor == 0)
            return major;
        // The inverse of offset(), solved in whole numbers. With major 10, minor 4 and m = 1 it
        // gives 29 / 8 = 3: offset(3) is 34 / 20 = 1 and offset(4) is 42 / 20 = 2. The min()
        // covers an m at or beyond the segment's whole minor length.
        return std::min(major, (2 * major * (m + 1) - major - 1) / (2 * minor));
    }
    LineStep at(std::int64_t i) const
    {
        const std::int64_t a = majorStart + majorSign * i, b = minorStart + minorSign * offset(i);
        return xMajor ? LineStep{std::int32_t(a), std::int32_t(b)} : LineStep{std::int32_t(b), std::int32_t(a)};
    }
    // The steps whose pixel lies in [x0, x1] x [y0, y1]: [first, last],
    // empty when first > last (the pixels go one way along each axis, so
    // they are one run).
    std::pair<std::int64_t, std::int64_t> within(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                                 std::int64_t y1) const
    {
        const std::int64_t lo = xMajor ? x0 : y0, hi = xMajor ? x1 : y1;
        const std::int64_t minorLo = xMajor ? y0 : x0, minorHi = xMajor ? y1 : x1;
        std::int64_t first = 0, last = major;
        // A sign of 0 is a single point: step 0 remains only if the point lies in the range.
        if (majorSign >= 0) {
            first = std::max(first, lo - majorStart);
            last = std::min(last, hi - majorStart);
        } else {
            first = std::max(first, majorStart - hi);
            last = std::min(last, majorStart - lo);
        }
        if (minorSign == 0) {
            if (minorStart < minorLo || minorStart > minorHi)
                return {1, 0};
            return {first, last};
        }
        // The offsets that keep the minor coordinate inside.
        const std::int64_t mLo = minorSign > 0 ? minorLo - minorStart : minorStart - minorHi;
        const std::int64_t mHi = minorSign > 0 ? minorHi - minorStart : minorStart - minorLo;
        // The first step inside is the one after the last step still short of mLo. A box wholly
        // beyond the segment makes first major + 1, and one wholly behind it makes last -1, so
        // both come out empty.
        first = std::max(first, lastAtMost(mLo - 1) + 1);
        last = std::min(last, lastAtMost(mHi));
        return {first, last};
    }
};

// Steps 0 to 3 of every six are drawn and 4 and 5 left out. Steps count from the segment's own
// start, so clipping or skipping ahead doesn't shift the dashes.
bool dashOn(StrokeKind kind, std::int64_t step) { return kind != StrokeKind::Rapid || step % kDashPeriod < kDashOn; }

// The top byte keeps even black different from 0, the mark of a free pixel.
std::uint32_t opaque(const Stroke& stroke) { return 0xff000000u | strokeColour(stroke); }

} // namespace

void paintFrameForward(const Frame& frame, std::vector<std::uint32_t>& pixels)
{
    // resize() keeps the values already in a vector of the right size, so they show through
    // wherever no stroke paints.
    const int w = frame.width, h = frame.height;
    pixels.resize(std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)));
    auto paint = [&](std::int64_t x, std::int64_t y, std::uint32_t colour) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = colour;
    };
    for (const Stroke& stroke : frame.strokes) {
        const std::uint32_t colour = opaque(stroke);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (stroke.pixel(x, y, w))
                    paint(x, y, colour);
        for (const PixelSegment& s : stroke.segments) {
            const Steps steps(s);
            for (std::int64_t i = 0; i < steps.count(); ++i) {
                if (!dashOn(stroke.kind, i))
                    continue;
                const LineStep p = steps.at(i);
                if (stroke.kind != StrokeKind::Highlight) {
                    paint(p.x, p.y, colour);
                    continue;
                }
                for (int dy = -kWideBefore; dy <= kWideAfter; ++dy)
                    for (int dx = -kWideBefore; dx <= kWideAfter; ++dx)
                        paint(std::int64_t(p.x) + dx, std::int64_t(p.y) + dy, colour);
            }
        }
    }
}

// Sizes are at least 1, so there is at least one block and one band. Each block starts with its
// real pixel count, smaller at the right and bottom edges: at width 100 the second block of a full
// row holds 36 * 64 = 2304.
FrameRaster::FrameRaster(const Frame& frame, unsigned threads)
    : frame_(frame), width_(std::max(1, frame.width)), height_(std::max(1, frame.height)),
      blocksX_((width_ + kBlock - 1) / kBlock), pixels_(std::size_t(width_) * std::size_t(height_), 0),
      blockLeft_(std::size_t(blocksX_) * std::size_t((height_ + kBlock - 1) / kBlock))
{
    for (int y = 0; y < height_; y += kBlock)
        for (int x = 0; x < width_; x += kBlock)
            blockLeft_[std::size_t(y >> kBlockShift) * std::size_t(blocksX_) + std::size_t(x >> kBlockShift)] =
                std::uint16_t(std::min(kBlock, width_ - x) * std::min(kBlock, height_ - y));
    // hardware_concurrency() may return 0 when it can't tell; the clamp makes that one thread.
    if (threads == 0)
        threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    const int blockRows = (height_ + kBlock - 1) / kBlock;
    const int bands = std::clamp(int(threads), 1, blockRows);
    // Bands are whole rows of blocks, so no two threads touch the same pixel or block count.
    // Rounding up may give fewer bands than threads: height 300 has 5 block rows, and 4 threads
    // get 2 rows each, which makes 3 bands.
    const int rowsOfBlocks = (blockRows + bands - 1) / bands;
    for (int top = 0; top < height_; top += rowsOfBlocks * kBlock)
        bands_.push_back({top, std::min(height_, top + rowsOfBlocks * kBlock) - 1, frame.strokes.size()});
}

bool FrameRaster::complete() const
{
    // A band's stroke is the number of strokes still to finish, so a frame without strokes is
    // complete at once.
    return std::all_of(bands_.begin(), bands_.end(), [](const Band& b) { return b.stroke == 0; });
}

// Doesn't clip: x and y must lie in the image and in the calling thread's band. The count drops
// only when a free pixel is taken, so it reaches 0 exactly when the block is full.
void FrameRaster::set(std::int32_t x, std::int32_t y, std::uint32_t colour)
{
    std::uint32_t& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    if (p != 0)
        return;
    p = colour;
    --blockLeft_[std::size_t(y >> kBlockShift) * std::size_t(blocksX_) + std::size_t(x >> kBlockShift)];
}

// Walks a one-pixel line in runs of up to 16 steps, checking before each run whether the block it
// stands in is full. Dashed is a template argument so that solid lines need no dash test per
// pixel.
template <bool Dashed>
void FrameRaster::line(const Band& band, const PixelSegment& s, std::uint32_t colour)
{
    if (std::max(s.y1, s.y2) < band.top || std::min(s.y1, s.y2) > band.bottom)
        return;
    const Steps steps(s);
    // Clipping the range of steps here is what lets the inner loop write without bounds checks.
    auto [i, last] = steps.within(0, band.top, width_ - 1, band.bottom);
    if (i > last)
        return;
    // A step moves along the major axis, and along the minor one too when
    // the fraction of the minor offset (in 2 * major) runs over.
    const std::int64_t twoMajor = 2 * std::max<std::int64_t>(steps.major, 1), twoMinor = 2 * steps.minor;
    const std::int64_t majorX = steps.xMajor ? steps.majorSign : 0, majorY = steps.xMajor ? 0 : steps.majorSign;
    const std::int64_t minorX = steps.xMajor ? 0 : steps.minorSign, minorY = steps.xMajor ? steps.minorSign : 0;
    const std::size_t width = std::size_t(width_);
    while (i <= last) {
        const LineStep p = steps.at(i);
        const std::size_t block = std::size_t(p.y >> kBlockShift) * std::size_t(blocksX_) + std::size_t(p.x >> kBlockShift);
        if (blockLeft_[block] == 0) {
            // On to the step that leaves the full block.
            const std::int64_t bx = p.x >> kBlockShift << kBlockShift, by = p.y >> kBlockShift << kBlockShift;
            // Step i itself lies in this block, so the result is past i and the loop moves on.
            i = steps.within(bx, by, bx + kBlock - 1, by + kBlock - 1).second + 1;
            continue;
        }
        std::int64_t x = p.x, y = p.y;
        // This is the remainder of the division in offset(i), carried along instead of dividing at
        // each step. With major 10 and minor 4, step 1 has 18; adding 8 gives 26, which runs over
        // 20, so step 2 moves one pixel along the minor axis and keeps 6. As minor is at most
        // major, it runs over at most once a step.
        std::int64_t rest = (2 * i * steps.minor + steps.major) % twoMajor;
        const std::int64_t end = std::min(last, i + kStepsBetweenBlocks - 1);
        for (; i <= end; ++i) {
            std::uint32_t& q = pixels_[std::size_t(y) * width + std::size_t(x)];
            if (q == 0 && (!Dashed || i % kDashPeriod < kDashOn)) {
                q = colour;
                // A run may cross into another block, so the block is worked out anew for each
                // pixel set.
                --blockLeft_[std::size_t(y >> kBlockShift) * std::size_t(blocksX_) + std::size_t(x >> kBlockShift)];
            }
            rest += twoMinor;
            const std::int64_t over = -std::int64_t(rest >= twoMajor);  // all ones when it runs over
            rest -= twoMajor & over;
            x += majorX + (minorX & over);
            y += majorY + (minorY & over);
        }
    }
}

void FrameRaster::wideLine(const Band& band, const PixelSegment& s, std::uint32_t colour)
{
    const Steps steps(s);
    // The margins are swapped on purpose: a centre up to kWideAfter left of or above the area
    // still reaches into it, and so does one up to kWideBefore beyond its right or bottom edge.
    // The squares are then cut to the band; their overlaps are harmless, as set() skips taken
    // pixels.
    const auto [first, last] =
        steps.within(-kWideAfter, band.top - kWideAfter, width_ - 1 + kWideBefore, band.bottom + kWideBefore);
    for (std::int64_t i = first; i <= last; ++i) {
        const LineStep p = steps.at(i);
        const std::int32_t x0 = std::max(0, p.x - kWideBefore), x1 = std::min(width_ - 1, p.x + kWideAfter);
        const std::int32_t y0 = std::max(band.top, p.y - kWideBefore), y1 = std::min(band.bottom, p.y + kWideAfter);
        for (std::int32_t y = y0; y <= y1; ++y)
            for (std::int32_t x = x0; x <= x1; ++x)
                set(x, y, colour);
    }
}

void FrameRaster::strokePixels(const Band& band, const Stroke& stroke, std::uint32_t colour)
{
    const std::size_t count = std::size_t(band.bottom + 1) * std::size_t(width_);
    const std::size_t from = std::size_t(band.top) * std::size_t(width_);
    // Bit i stands for column i % width of row i / width. The last word may run past the image:
    // 100 by 70 pixels is 7000 bits in 110 words, and the check against count drops the 40 bits
    // left over. A shorter pixel list simply ends early.
    const std::size_t words = std::min(stroke.pixels.size(), (count + 63) / 64);
    for (std::size_t w = from / 64; w < words; ++w) {
        for (std::uint64_t bits = stroke.pixels[w]; bits != 0; bits &= bits - 1) {
            const std::size_t i = w * 64 + std::size_t(std::countr_zero(bits));
            if (i >= from && i < count)
                set(std::int32_t(i % std::size_t(width_)), std::int32_t(i / std::size_t(width_)), colour);
        }
    }
}

// Returns true once everything is drawn, false when the deadline stopped a band; another call then
// continues from there.
bool FrameRaster::draw(std::optional<Clock::time_point> deadline)
{
    if (bands_.size() == 1)
        return drawBand(bands_[0], deadline);
    // The bands' rows and blocks are their own: each on a thread.
    std::vector<std::thread> threads;
    for (std::size_t b = 1; b < bands_.size(); ++b)
        threads.emplace_back([this, b, deadline] { drawBand(bands_[b], deadline); });
    // The calling thread takes the first band itself. What drawBand() returns is ignored here,
    // because complete() reads the bands' state once all threads are joined.
    drawBand(bands_[0], deadline);
    for (std::thread& t : threads)
        t.join();
    return complete();
}

bool FrameRaster::drawBand(Band& band, std::optional<Clock::time_point> deadline)
{
    unsigned sinceClock = 0;
    while (band.stroke > 0) {
        const Stroke& stroke = frame_.strokes[band.stroke - 1];
        // When resuming a stroke that was cut short, begun is still set, so the segments left to
        // draw are not reset.
        if (!band.begun) {
            band.segment = stroke.segments.size();
            band.begun = true;
        }
        const std::uint32_t colour = opaque(stroke);
        while (band.segment > 0) {
            const PixelSegment& s = stroke.segments[--band.segment];
            if (stroke.kind == StrokeKind::Highlight)
                wideLine(band, s, colour);
            else if (stroke.kind == StrokeKind::Rapid)
                line<true>(band, s, colour);
            else
                line<false>(band, s, colour);
            // The clock is read once per 64 segments, counted afresh in each call. Even a deadline
            // already past therefore lets a call draw up to 64 segments, and repeated calls do
            // reach the end.
            if (deadline && ++sinceClock == kSegmentsBetweenClocks) {
                sinceClock = 0;
                if (Clock::now() >= *deadline)
                    return false;
            }
        }
        // A stop right after the last segment leaves segment at 0 with the stroke unfinished; the
        // next call skips the loop and comes straight here.
        strokePixels(band, stroke, colour);
        --band.stroke;
        band.begun = false;
    }
    return true;
}

// Block counts are not updated. With a ground other than 0 no pixel is free afterwards, so strokes
// still to be drawn would not appear.
void FrameRaster::fillGround(std::uint32_t ground)
{
    for (std::uint32_t& p : pixels_)
        if (p == 0)
            p = ground;
}

RgbImage FrameRaster::image() const
{
    // Pixels still free come out white.
    RgbImage image(width_, height_, {255, 255, 255});
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
            if (p != 0)
                image.set(x, y, {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)});
        }
    }
    return image;
}

} // namespace vordex::nc
