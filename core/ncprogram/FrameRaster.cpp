#include "core/ncprogram/FrameRaster.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace vordex::nc {
namespace {

constexpr int kTileShift = 4;   // 16 pixels
constexpr int kSuperShift = 8;  // 16 tiles, 256 pixels
constexpr int kTile = 1 << kTileShift;
constexpr int kSuper = 1 << kSuperShift;
constexpr std::int64_t kDashOn = 4;
constexpr std::int64_t kDashPeriod = 6;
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
        first = std::max(first, lastAtMost(mLo - 1) + 1);
        last = std::min(last, lastAtMost(mHi));
        return {first, last};
    }
};

bool dashOn(StrokeKind kind, std::int64_t step) { return kind != StrokeKind::Rapid || step % kDashPeriod < kDashOn; }

std::uint32_t opaque(const Stroke& stroke) { return 0xff000000u | strokeColour(stroke); }

} // namespace

LineStep lineStep(const PixelSegment& s, std::int64_t i) { return Steps(s).at(i); }

void paintFrameForward(const Frame& frame, std::vector<std::uint32_t>& pixels)
{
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

FrameRaster::FrameRaster(const Frame& frame)
    : frame_(frame), width_(std::max(1, frame.width)), height_(std::max(1, frame.height)),
      tilesX_((width_ + kTile - 1) / kTile), tilesY_((height_ + kTile - 1) / kTile),
      superX_((width_ + kSuper - 1) / kSuper), pixels_(std::size_t(width_) * std::size_t(height_), 0),
      tileLeft_(std::size_t(tilesX_) * std::size_t(tilesY_)),
      superLeft_(std::size_t(superX_) * std::size_t((height_ + kSuper - 1) / kSuper), 0),
      stroke_(frame.strokes.size())
{
    for (int ty = 0; ty < tilesY_; ++ty) {
        for (int tx = 0; tx < tilesX_; ++tx) {
            const int w = std::min(kTile, width_ - tx * kTile), h = std::min(kTile, height_ - ty * kTile);
            tileLeft_[std::size_t(ty) * std::size_t(tilesX_) + std::size_t(tx)] = std::uint16_t(w * h);
            ++superLeft_[std::size_t(ty >> (kSuperShift - kTileShift)) * std::size_t(superX_) +
                         std::size_t(tx >> (kSuperShift - kTileShift))];
        }
    }
}

void FrameRaster::set(std::int32_t x, std::int32_t y, std::uint32_t colour)
{
    std::uint32_t& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    if (p != 0)
        return;
    p = colour;
    if (--tileLeft_[std::size_t(y >> kTileShift) * std::size_t(tilesX_) + std::size_t(x >> kTileShift)] == 0)
        --superLeft_[std::size_t(y >> kSuperShift) * std::size_t(superX_) + std::size_t(x >> kSuperShift)];
}

void FrameRaster::line(const PixelSegment& s, std::uint32_t colour, bool dashed)
{
    const Steps steps(s);
    auto [i, last] = steps.within(0, 0, width_ - 1, height_ - 1);
    while (i <= last) {
        const LineStep p = steps.at(i);
        // Over a full super tile or tile: on to the step that leaves it.
        const std::int64_t sx = p.x >> kSuperShift << kSuperShift, sy = p.y >> kSuperShift << kSuperShift;
        if (superLeft_[std::size_t(p.y >> kSuperShift) * std::size_t(superX_) + std::size_t(p.x >> kSuperShift)] == 0) {
            i = steps.within(sx, sy, sx + kSuper - 1, sy + kSuper - 1).second + 1;
            continue;
        }
        const std::int64_t tx = p.x >> kTileShift << kTileShift, ty = p.y >> kTileShift << kTileShift;
        const std::int64_t tileEnd = std::min(last, steps.within(tx, ty, tx + kTile - 1, ty + kTile - 1).second);
        if (tileLeft_[std::size_t(p.y >> kTileShift) * std::size_t(tilesX_) + std::size_t(p.x >> kTileShift)] == 0) {
            i = tileEnd + 1;
            continue;
        }
        // Pixel by pixel through the tile, the minor offset kept as a
        // fraction of 2 * major.
        const std::int64_t twoMajor = 2 * std::max<std::int64_t>(steps.major, 1);
        std::int64_t numerator = 2 * i * steps.minor + steps.major;
        std::int64_t offset = numerator / twoMajor, rest = numerator % twoMajor;
        for (; i <= tileEnd; ++i) {
            if (!dashed || i % kDashPeriod < kDashOn) {
                const std::int64_t a = steps.majorStart + steps.majorSign * i;
                const std::int64_t b = steps.minorStart + steps.minorSign * offset;
                if (steps.xMajor)
                    set(std::int32_t(a), std::int32_t(b), colour);
                else
                    set(std::int32_t(b), std::int32_t(a), colour);
            }
            rest += 2 * steps.minor;
            if (rest >= twoMajor) {
                rest -= twoMajor;
                ++offset;
            }
        }
    }
}

void FrameRaster::wideLine(const PixelSegment& s, std::uint32_t colour)
{
    const Steps steps(s);
    const auto [first, last] = steps.within(-kWideAfter, -kWideAfter, width_ - 1 + kWideBefore, height_ - 1 + kWideBefore);
    for (std::int64_t i = first; i <= last; ++i) {
        const LineStep p = steps.at(i);
        const std::int32_t x0 = std::max(0, p.x - kWideBefore), x1 = std::min(width_ - 1, p.x + kWideAfter);
        const std::int32_t y0 = std::max(0, p.y - kWideBefore), y1 = std::min(height_ - 1, p.y + kWideAfter);
        for (std::int32_t y = y0; y <= y1; ++y)
            for (std::int32_t x = x0; x <= x1; ++x)
                set(x, y, colour);
    }
}

void FrameRaster::strokePixels(const Stroke& stroke, std::uint32_t colour)
{
    const std::size_t count = std::size_t(width_) * std::size_t(height_);
    const std::size_t words = std::min(stroke.pixels.size(), (count + 63) / 64);
    for (std::size_t w = 0; w < words; ++w) {
        for (std::uint64_t bits = stroke.pixels[w]; bits != 0; bits &= bits - 1) {
            const std::size_t i = w * 64 + std::size_t(std::countr_zero(bits));
            if (i < count)
                set(std::int32_t(i % std::size_t(width_)), std::int32_t(i / std::size_t(width_)), colour);
        }
    }
}

bool FrameRaster::draw(std::optional<Clock::time_point> deadline)
{
    unsigned sinceClock = 0;
    while (stroke_ > 0) {
        const Stroke& stroke = frame_.strokes[stroke_ - 1];
        if (!begun_) {
            segment_ = stroke.segments.size();
            begun_ = true;
        }
        const std::uint32_t colour = opaque(stroke);
        while (segment_ > 0) {
            const PixelSegment& s = stroke.segments[--segment_];
            if (stroke.kind == StrokeKind::Highlight)
                wideLine(s, colour);
            else
                line(s, colour, stroke.kind == StrokeKind::Rapid);
            if (deadline && ++sinceClock == kSegmentsBetweenClocks) {
                sinceClock = 0;
                if (Clock::now() >= *deadline)
                    return false;
            }
        }
        strokePixels(stroke, colour);
        --stroke_;
        begun_ = false;
    }
    return true;
}

void FrameRaster::fillGround(std::uint32_t ground)
{
    for (std::uint32_t& p : pixels_)
        if (p == 0)
            p = ground;
}

RgbImage FrameRaster::image() const
{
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
