#pragma once
// A program's path as a flat picture: the view (a mill's from the top, X
// across and Y up; a lathe's with Z across and X, as a radius, up), the
// strokes it is drawn in (rapid moves thin and dashed, feed moves solid,
// one colour per tool) and the tracer that turns moves into strokes on a
// canvas. The SVG and PNG writers are canvases.

#include "core/ncprogram/Motion.h"
#include "core/ncprogram/Summary.h"

#include <cstdint>

namespace vordex::nc {

struct PlotPoint {
    double x = 0;  // pixels from the left
    double y = 0;  // pixels from the top
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of a tool's moves (a palette of eight, by tool number).
Rgb toolColour(std::int32_t tool);

class PlotView {
public:
    // `bounds`: the geometric extents of every move (ProgramSummary::
    // allExtents); the longer side of the picture gets `longSide` pixels,
    // a margin included.
    PlotView(MachineKind machine, const Extents& bounds, int longSide = 1000);
    int width() const { return width_; }
    int height() const { return height_; }
    double scale() const { return scale_; }  // pixels per millimetre
    // The plane seen face on: XY for a mill, ZX for a lathe.
    Plane facePlane() const { return lathe_ ? Plane::ZX : Plane::XY; }
    // A geometric point (MoveGeometry.h) in the picture.
    PlotPoint pixel(const Vec3& point) const;

private:
    bool lathe_ = false;
    double left_ = 0, bottom_ = 0;  // the view's smallest across and up values
    double scale_ = 1;
    int width_ = 1, height_ = 1;
};

struct PlotStyle {
    bool rapid = false;
    std::int32_t tool = 0;
    friend bool operator==(const PlotStyle&, const PlotStyle&) = default;
};

class PlotCanvas {
public:
    virtual ~PlotCanvas() = default;
    // A new stroke from `from`.
    virtual void begin(const PlotStyle& style, PlotPoint from) = 0;
    virtual void lineTo(PlotPoint to) = 0;
    // An arc of at most 120° of a circle of `radius` pixels, its direction
    // as seen in the picture. Only called when the canvas draws arcs.
    virtual void arcTo(PlotPoint to, double radius, bool clockwise) = 0;
    virtual bool drawsArcs() const = 0;
};

// Draws every rapid, feed and arc move on the canvas; an arc in the view's
// face plane as arcs (or short lines for a canvas without arcs: none off
// the true circle by more than a quarter pixel), one in another plane as
// its projection in short lines.
class PlotTracer : public MotionSink {
public:
    PlotTracer(const PlotView& view, PlotCanvas& canvas) : view_(view), canvas_(canvas) {}
    void move(const Move& move) override;
    void message(const NcMessage&) override {}

private:
    void startAt(const PlotStyle& style, PlotPoint from);
    void lineTo(PlotPoint to);
    const PlotView& view_;
    PlotCanvas& canvas_;
    bool open_ = false;
    PlotStyle style_;
    PlotPoint pen_;
};

} // namespace vordex::nc
