#pragma once
// A backplot picture as an SVG drawing: one path per stroke, rapid moves
// thin and dashed, feed moves solid in their tool's colour, the highlighted
// block wide, on a white page of the picture's size.
//
// The strokes of a drawing are found on a grid finer than the picture's
// pixels (kSvgGrid to a pixel) and written back in pixels, to an eighth:
// arcs and short moves stay smooth when the drawing is looked at closely,
// and the thinning still keeps a million moves to the lines one can see.

#include "core/ncprogram/PathFrame.h"

#include <string>

namespace vordex::nc {

inline constexpr int kSvgGrid = 8;

// The frame of a drawing of `view`'s picture: its strokes on the finer
// grid, all of them lines (no single pixels).
Frame svgFrame(const PathStore& path, const ViewTransform& view, FrameOptions options = {});

// `frame` may be on a grid finer than `width` by a whole factor (its width
// over `width`): its coordinates are written divided by it.
std::string frameSvg(const Frame& frame, int width, int height);

} // namespace vordex::nc
