/*
 * Draws moves onto a canvas as they arrive, after a view sized from known bounds has mapped them
 * to pixels. The tracer remembers the style and pen position of the open stroke, so moves that
 * join up in one style continue it instead of starting another. Arcs go out as true arcs when the
 * canvas takes them and they are seen face on, otherwise as short lines.
 */
#include "core/ncprogram/PlotView.h"

#include "core/ncprogram/MoveGeometry.h"

#include <algorithm>
#include <cmath>

namespace vordex::nc {
namespace {

constexpr double kTurn = 6.283185307179586;
constexpr int kMargin = 10;

bool samePoint(PlotPoint a, PlotPoint b)
{
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6;
}

} // namespace

Rgb toolColour(std::int32_t tool)
{
    static constexpr Rgb kPalette[] = {
        {0, 0, 0},      {0, 90, 200},  {200, 30, 30},  {0, 140, 60},
        {150, 60, 180}, {210, 120, 0}, {0, 150, 160}, {140, 100, 40},
    };
    // The remainder keeps the sign of the tool number, so -1 gives -1 and is lifted to 7 below;
    // tool 9 shares the colour of tool 1.
    const std::int32_t index = tool % 8;
    return kPalette[index < 0 ? index + 8 : index];
}

PlotView::PlotView(MachineKind machine, const Extents& bounds, int longSide)
    : lathe_(machine != MachineKind::Mill)
{
    double across0 = 0, across1 = 0, up0 = 0, up1 = 0;
    if (!bounds.empty()) {
        const AxisRange& across = lathe_ ? bounds.z : bounds.x;
        const AxisRange& up = lathe_ ? bounds.x : bounds.y;
        across0 = across.min;
        across1 = across.max;
        up0 = up.min;
        up1 = up.max;
    }
    const double spanAcross = across1 - across0;
    const double spanUp = up1 - up0;
    // The floor keeps the division below finite when the bounds are empty or a single point; the
    // scale is then set to 1, leaving a picture of 21 by 21 pixels.
    const double span = std::max({spanAcross, spanUp, 1e-9});
    const int inner = std::max(longSide - 2 * kMargin - 1, 1);
    scale_ = inner / span;
    if (spanAcross <= 1e-9 && spanUp <= 1e-9)
        scale_ = 1;
    width_ = static_cast<int>(std::ceil(spanAcross * scale_ - 1e-6)) + 2 * kMargin + 1;
    height_ = static_cast<int>(std::ceil(spanUp * scale_ - 1e-6)) + 2 * kMargin + 1;
    left_ = across0;
    bottom_ = up0;
}

PlotPoint PlotView::pixel(const Vec3& p) const
{
    const double across = lathe_ ? p.z : p.x;
    const double up = lathe_ ? p.x : p.y;
    // Rows count downward, so the lowest point lands on the row kMargin above the last one.
    return {kMargin + (across - left_) * scale_, height_ - 1 - kMargin - (up - bottom_) * scale_};
}

void PlotTracer::startAt(const PlotStyle& style, PlotPoint from)
{
    // The pen is compared in pixels, so ends that differ only by rounding still count as joined.
    if (!open_ || !(style == style_) || !samePoint(from, pen_)) {
        canvas_.begin(style, from);
        open_ = true;
        style_ = style;
    }
    pen_ = from;
}

void PlotTracer::lineTo(PlotPoint to)
{
    canvas_.lineTo(to);
    pen_ = to;
}

void PlotTracer::move(const Move& move)
{
    if (move.kind != MoveKind::Rapid && move.kind != MoveKind::Feed && move.kind != MoveKind::Arc)
        return;
    const PlotStyle style{move.kind == MoveKind::Rapid, move.tool};
    if (move.kind != MoveKind::Arc) {
        startAt(style, view_.pixel(geometricPoint(move.from, move)));
        lineTo(view_.pixel(geometricPoint(move.to, move)));
        return;
    }
    const ArcShape arc = arcShape(move);
    startAt(style, view_.pixel(arc.from));
    double sweep = std::fabs(arc.sweep);
    const double radius = arc.radius * view_.scale();
    double start = 0;  // the fraction of the arc not drawn
    if (move.plane == view_.facePlane()) {
        // Seen face on, a helix of many turns is one circle: what is drawn is
        // at most one whole turn and the rest, from the same point on it.
        if (sweep > kTurn) {
            // Of 3.25 turns, 1.25 are shown: start becomes 1 - 1.25 / 3.25, about 0.615, which
            // skips exactly two turns and so begins on the pixel where the pen already is.
            const double shownSweep = kTurn + std::fmod(sweep, kTurn);
            start = 1 - shownSweep / sweep;
            sweep = shownSweep;
        }
        if (canvas_.drawsArcs()) {
            // Pieces of at most a third of a turn stay below half a circle, and even a whole
            // circle gets pieces with distinct ends. 1.25 turns make 4 pieces; the 1e-9 keeps one
            // exact turn at 3.
            const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (kTurn / 3) - 1e-9)));
            for (int i = 1; i <= pieces; ++i) {
                const PlotPoint to = view_.pixel(arc.at(i == pieces ? 1.0 : start + (1 - start) * i / pieces));
                canvas_.arcTo(to, radius, arc.sweep < 0);
                // arcTo bypasses lineTo, so the pen is moved here for the next startAt to compare
                // with.
                pen_ = to;
            }
            return;
        }
    }
    // Short lines, each off the circle by at most a quarter pixel.
    const double step = radius > 0.25 ? 2 * std::acos(std::max(-1.0, 1 - 0.25 / radius)) : kTurn;
    // At a radius of 100 pixels the step is about 0.141, so a full turn takes 45 lines. A helix
    // seen from the side keeps start at 0 and has all its turns drawn.
    const int pieces = std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, 100000);
    for (int i = 1; i <= pieces; ++i)
        lineTo(view_.pixel(arc.at(i == pieces ? 1.0 : start + (1 - start) * i / pieces)));
}

} // namespace vordex::nc
