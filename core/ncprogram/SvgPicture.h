#pragma once
// The path as an SVG picture, in the view's pixels: a path element per
// stroke (rapid moves 1 px and dashed, feed moves 2 px and solid, in the
// tool's colour), arcs seen face on as SVG arcs, on a white ground.

#include "core/ncprogram/PlotView.h"

#include <string>

namespace vordex::nc {

class SvgCanvas : public PlotCanvas {
public:
    explicit SvgCanvas(const PlotView& view);
    void begin(const PlotStyle& style, PlotPoint from) override;
    void lineTo(PlotPoint to) override;
    void arcTo(PlotPoint to, double radius, bool clockwise) override;
    bool drawsArcs() const override { return true; }
    // The whole document; the canvas is done after it.
    std::string finish();

private:
    void endStroke();
    std::string out_;
    bool open_ = false;
};

} // namespace vordex::nc
