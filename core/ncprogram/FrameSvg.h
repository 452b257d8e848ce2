#pragma once
// A backplot picture as an SVG drawing: one path per stroke, rapid moves
// thin and dashed, feed moves solid in their tool's colour, the highlighted
// block wide, on a white page of the picture's size.

#include "core/ncprogram/PathFrame.h"

#include <string>

namespace vordex::nc {

std::string frameSvg(const Frame& frame, int width, int height);

} // namespace vordex::nc
