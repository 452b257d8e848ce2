/*
 * Turns a range of stored moves into pixel segments and pixel bitmaps sorted by stroke, and finds
 * the move under a screen point. buildFrame projects the moves in order, carries the last screen
 * point from one to the next, and hands each piece to FrameBuilder::segment, which rejects, clips,
 * snaps and thins it before it lands in the frame. hitTest measures against the points of
 * movePoints, which cuts arcs with the same tolerance as buildFrame, so what is hit follows what
 * is drawn. Arcs are tested by a screen box first, as cutting them into points costs more.
 */
#include "core/ncprogram/PathFrame.h"

#include <algorithm>
#include <cmath>

namespace vordex::nc {
namespace {

// Beyond this many pixels off the screen a segment is clipped before it is
// snapped, so the numbers stay far from the integers' ends.
constexpr double kGuard = 16384;
// The isometric view stretches a length by up to this much.
constexpr double kMostStretch = 1.25;
// The strokes' order in a frame: 0 is the rapids, 1 to kToolColours the feeds by tool colour, and
// this last one the highlight.
constexpr std::size_t kHighlightStroke = 1 + FrameOptions::kToolColours;

struct Rect {
    double minX, minY, maxX, maxY;
    int code(Point2 p) const
    {
        // One bit for each side the point lies beyond. Two points that share a bit are both past
        // the same side, so the line between them cannot touch the rectangle.
        return (p.x < minX ? 1 : 0) | (p.x > maxX ? 2 : 0) | (p.y < minY ? 4 : 0) | (p.y > maxY ? 8 : 0);
    }
};

// Liang–Barsky: the part of a→b inside `r`; false when none.
bool clip(Point2& a, Point2& b, const Rect& r)
{
    // t0 and t1 bound the part still inside, as fractions of a→b. With x and y from 0 to 10, a =
    // (-10, 5) and b = (10, 5), the left side gives t = -10 / -20 = 0.5, so a becomes (0, 5) and b
    // stays.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.minX, r.maxX - a.x, a.y - r.minY, r.maxY - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this side: it is wholly outside it or never crosses it,
            // and dividing by p would fail.
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const Point2 a0 = a;
    a = {a0.x + t0 * dx, a0.y + t0 * dy};
    b = {a0.x + t1 * dx, a0.y + t1 * dy};
    return true;
}

// Halves always go up, also below zero (-1.5 gives -1), so a shift by whole pixels does not change
// how a shape snaps. The value must fit 32 bits, which the clip to the guard box sees to.
std::int32_t snap(double v) { return std::int32_t(std::floor(v + 0.5)); }

// The screen box of an arc: the box of its circle (and of the travel along
// its axis) in program coordinates, each corner projected.
Rect arcScreenBox(const StoredMove& m, const Vec3& start, const ViewTransform& view)
{
    const Vec3 c = m.arcCentre(), e = m.end();
    // The larger of the two distances, since the end's may differ from the start's. On a helix it
    // also takes in the travel along the axis, so the box can come out too large but not too small
    // for the circle.
    const double r = std::max(std::hypot(start.x - c.x, start.y - c.y, start.z - c.z),
                              std::hypot(e.x - c.x, e.y - c.y, e.z - c.z));
    const double lo[3] = {std::min({c.x - r, start.x, e.x}), std::min({c.y - r, start.y, e.y}),
                          std::min({c.z - r, start.z, e.z})};
    const double hi[3] = {std::max({c.x + r, start.x, e.x}), std::max({c.y + r, start.y, e.y}),
                          std::max({c.z + r, start.z, e.z})};
    const bool d = m.flags & StoredMove::XDiameter;
    Rect box{1e300, 1e300, -1e300, -1e300};
    // The bits of `corner` choose the low or high end of each axis: corner 5 is high X, low Y,
    // high Z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? hi[0] : lo[0], corner & 2 ? hi[1] : lo[1], corner & 4 ? hi[2] : lo[2]};
        const Point2 s = view.toScreen(p, d);
        box.minX = std::min(box.minX, s.x);
        box.maxX = std::max(box.maxX, s.x);
        box.minY = std::min(box.minY, s.y);
        box.maxY = std::max(box.maxY, s.y);
    }
    return box;
}

bool overlaps(const Rect& a, const Rect& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Collects the segments of one frame. Besides the frame it keeps, for each stroke, a bitmap of the
// pixels known to be drawn, which thinning consults; a covered pixel of one stroke says nothing
// about another, as their colours differ.
class FrameBuilder {
public:
    // Pixel output works only together with thinning. The size is at least 1 by 1, and the screen
    // box is 2 pixels wider on each side so that lines just past the edge are kept.
    FrameBuilder(const ViewTransform& view, bool thin, bool pixels)
        : thin_(thin), pixels_(thin && pixels), width_(std::max(1, view.width)), height_(std::max(1, view.height)),
          screen_{-2.0, -2.0, width_ + 2.0, height_ + 2.0},
          guard_{-kGuard, -kGuard, width_ + kGuard, height_ + kGuard}
    {
        frame.strokes.resize(kHighlightStroke + 1);
        frame.strokes[0].kind = StrokeKind::Rapid;
        for (std::size_t i = 0; i < FrameOptions::kToolColours; ++i) {
            frame.strokes[1 + i].kind = StrokeKind::Feed;
            frame.strokes[1 + i].toolSlot = std::uint16_t(i);
        }
        frame.strokes[kHighlightStroke].kind = StrokeKind::Highlight;
        frame.width = width_;
        frame.height = height_;
        covered_.resize(frame.strokes.size());
    }

    const Rect& screen() const { return screen_; }

    void segment(std::size_t stroke, Point2 a, Point2 b)
    {
        // A quick reject only: a segment that passes a corner outside the screen shares no bit and
        // is kept.
        if (screen_.code(a) & screen_.code(b))
            return;
        if (guard_.code(a) | guard_.code(b))
            if (!clip(a, b, guard_))
                return;
        const PixelSegment s{snap(a.x), snap(a.y), snap(b.x), snap(b.y)};
        if (thin_) {
            // A segment within a pixel or two that are drawn already adds
            // nothing.
            const bool small = std::abs(s.x2 - s.x1) <= 1 && std::abs(s.y2 - s.y1) <= 1;
            // isCovered is false off the screen, so a short segment with an end there is not
            // dropped. A long segment marks only its two end pixels, so its middle does not count
            // as covered.
            if (small && isCovered(stroke, s.x1, s.y1) && isCovered(stroke, s.x2, s.y2))
                return;
            // The highlight is drawn wide: lines only.
            if (small && pixels_ && stroke != kHighlightStroke && inside(s.x1, s.y1) && inside(s.x2, s.y2)) {
                cover(stroke, s.x1, s.y1);
                cover(stroke, s.x2, s.y2);
                setPixel(stroke, s.x1, s.y1);
                setPixel(stroke, s.x2, s.y2);
                return;
            }
            cover(stroke, s.x1, s.y1);
            cover(stroke, s.x2, s.y2);
            if (extendsLast(frame.strokes[stroke].segments, s))
                return;
        }
        frame.strokes[stroke].segments.push_back(s);
    }

    Frame frame;

private:
    // A straight run (across, up or at 45°) that goes on in the same
    // direction from the last segment lengthens it: the pixels are the same.
    static bool extendsLast(std::vector<PixelSegment>& segments, const PixelSegment& s)
    {
        // Each of the eight straight directions has its own pair of signs, so equal signs mean the
        // same direction: (0,0)-(3,3) followed by (3,3)-(5,5) becomes (0,0)-(5,5). A segment of no
        // length is not straight and is never merged.
        if (segments.empty())
            return false;
        PixelSegment& last = segments.back();
        if (last.x2 != s.x1 || last.y2 != s.y1)
            return false;
        const int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const int ldx = last.x2 - last.x1, ldy = last.y2 - last.y1;
        auto straight = [](int x, int y) { return (x != 0 || y != 0) && (x == 0 || y == 0 || std::abs(x) == std::abs(y)); };
        auto sign = [](int v) { return (v > 0) - (v < 0); };
        if (!straight(dx, dy) || !straight(ldx, ldy) || sign(dx) != sign(ldx) || sign(dy) != sign(ldy))
            return false;
        last.x2 = s.x2;
        last.y2 = s.y2;
        return true;
    }
    bool inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool isCovered(std::size_t stroke, std::int32_t x, std::int32_t y) const
    {
        const auto& bits = covered_[stroke];
        if (bits.empty() || !inside(x, y))
            return false;
        const std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
        return (bits[i / 64] >> (i % 64)) & 1;
    }
    void cover(std::size_t stroke, std::int32_t x, std::int32_t y)
    {
        if (!inside(x, y))
            return;
        auto& bits = covered_[stroke];
        // Allocated at the first covered pixel, so a stroke that is not used takes no bitmap. The
        // 63 rounds up to whole words.
        if (bits.empty())
            bits.assign((std::size_t(width_) * std::size_t(height_) + 63) / 64, 0);
        const std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
        bits[i / 64] |= std::uint64_t{1} << (i % 64);
    }

    // Has no bounds check of its own: segment calls it only once both ends are known to be inside.
    void setPixel(std::size_t stroke, std::int32_t x, std::int32_t y)
    {
        auto& bits = frame.strokes[stroke].pixels;
        if (bits.empty())
            bits.assign((std::size_t(width_) * std::size_t(height_) + 63) / 64, 0);
        const std::size_t i = std::size_t(y) * std::size_t(width_) + std::size_t(x);
        bits[i / 64] |= std::uint64_t{1} << (i % 64);
    }

    bool thin_;
    bool pixels_;
    int width_, height_;
    Rect screen_, guard_;
    std::vector<std::vector<std::uint64_t>> covered_;
};

// A quarter of a pixel, turned back into a length before projection: at a scale of 10 it is 0.25 /
// 12.5 = 0.02. The scale must not be zero.
double arcTolerance(const ViewTransform& view) { return 0.25 / (view.scale * kMostStretch); }

} // namespace

// `width` must be the frame's width, since it is the length of a row in the bitmap. No height is
// passed: a y too large is caught by the bitmap's size.
bool Stroke::pixel(int x, int y, int width) const
{
    if (pixels.empty() || x < 0 || y < 0 || x >= width)
        return false;
    const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
    return i / 64 < pixels.size() && ((pixels[i / 64] >> (i % 64)) & 1);
}

// Counts lines only; short pieces that went into the pixel bitmaps are not in it.
std::size_t Frame::segments() const
{
    std::size_t n = 0;
    for (const Stroke& s : strokes)
        n += s.segments.size();
    return n;
}

// Appends to `out` without clearing it, so a caller that reuses the vector clears it first.
// `index` must be a valid move.
void movePoints(const PathStore& path, std::size_t index, const ViewTransform& view, std::vector<Point2>& out)
{
    const StoredMove& m = path.moves()[index];
    const bool d = m.flags & StoredMove::XDiameter;
    const Vec3 start = path.start(index);
    out.push_back(view.toScreen(start, d));
    if (m.kind() != MoveKind::Arc) {
        out.push_back(view.toScreen(m.end(), d));
        return;
    }
    std::vector<Vec3> points;
    arcPoints(m, start, arcTolerance(view), points);
    for (const Vec3& p : points)
        out.push_back(view.toScreen(p, d));
}

Frame buildFrame(const PathStore& path, const ViewTransform& view, const FrameOptions& options)
{
    FrameBuilder builder(view, options.thin, options.pixels);
    const auto moves = path.moves();
    const std::size_t count = std::min(options.limit, moves.size());
    std::vector<Vec3> points;
    const std::size_t from = std::min(options.from, count);
    // Each move is drawn from where the one before it ended, so only the first start is looked up
    // and projected here.
    Point2 last = from < count ? view.toScreen(path.start(from), moves[from].flags & StoredMove::XDiameter) : Point2{};
    for (std::size_t i = from; i < count; ++i) {
        const StoredMove& m = moves[i];
        const bool d = m.flags & StoredMove::XDiameter;
        const Point2 end = view.toScreen(m.end(), d);
        // A move that draws nothing still moves the position, or the next line would start from
        // the wrong place.
        if (!m.draws()) {
            last = end;
            continue;
        }
        std::size_t stroke = m.kind() == MoveKind::Rapid ? 0 : 1 + m.toolSlot % FrameOptions::kToolColours;
        if (i >= options.highlight.first && i < options.highlight.last)
            stroke = kHighlightStroke;
        if (m.kind() == MoveKind::Arc) {
            const Vec3 start = path.start(i);
            if (overlaps(arcScreenBox(m, start, view), builder.screen())) {
                points.clear();
                arcPoints(m, start, arcTolerance(view), points);
                // This `from` hides the range's start of the same name inside the block; the test
                // after the loop reads the outer one.
                Point2 from = last;
                for (const Vec3& p : points) {
                    const Point2 to = view.toScreen(p, d);
                    builder.segment(stroke, from, to);
                    from = to;
                }
            }
        } else {
            builder.segment(stroke, last, end);
        }
        // Set from the stored end, also for an arc skipped as off the screen.
        last = end;
    }
    // With an empty range the position keeps its default.
    if (count > from)
        builder.frame.position = last;
    return std::move(builder.frame);
}

std::optional<std::size_t> hitTest(const PathStore& path, const ViewTransform& view, Point2 screen, double tolerance,
                                   std::size_t limit)
{
    const auto moves = path.moves();
    const std::size_t count = std::min(limit, moves.size());
    std::optional<std::size_t> best;
    // Starting at the tolerance squared makes it the limit too: a move farther away never becomes
    // the best. Distances stay squared, so no roots are needed.
    double bestDistance = tolerance * tolerance;
    const Rect near{screen.x - tolerance, screen.y - tolerance, screen.x + tolerance, screen.y + tolerance};
    std::vector<Point2> points;
    auto distance2 = [&](Point2 a, Point2 b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        // The nearest point's place along a→b, held between the ends. For a = (0, 0), b = (10, 0)
        // and the screen point (4, 3), t is 0.4 and the result 9; a segment of no length is
        // measured as a point.
        double t = len2 > 0 ? ((screen.x - a.x) * dx + (screen.y - a.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a.x + t * dx - screen.x, ey = a.y + t * dy - screen.y;
        return ex * ex + ey * ey;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const StoredMove& m = moves[i];
        if (!m.draws())
            continue;
        if (m.kind() == MoveKind::Arc && !overlaps(arcScreenBox(m, path.start(i), view), near))
            continue;
        points.clear();
        movePoints(path, i, view, points);
        for (std::size_t k = 1; k < points.size(); ++k) {
            const double dd = distance2(points[k - 1], points[k]);
            // The later move wins a tie: it is drawn over the earlier.
            if (dd <= bestDistance) {
                bestDistance = dd;
                best = i;
            }
        }
    }
    return best;
}

} // namespace vordex::nc

namespace vordex::nc {

// Only feeds depend on the tool, and slots past the last colour start again from the first.
std::uint32_t strokeColour(const Stroke& stroke)
{
    switch (stroke.kind) {
    case StrokeKind::Rapid: return kRapidColour;
    case StrokeKind::Highlight: return kHighlightColour;
    case StrokeKind::Feed: break;
    }
    return kToolColours[stroke.toolSlot % FrameOptions::kToolColours];
}

} // namespace vordex::nc
