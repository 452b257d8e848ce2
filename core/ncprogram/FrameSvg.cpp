/*
 * Turns a tool path into SVG text in two steps. svgFrame has the strokes built on a grid finer
 * than the picture's pixels, and frameSvg writes one path element for each stroke that has
 * segments, with append turning grid units back into decimals. The grid factor is not handed over
 * but worked out again from the two widths, so frameSvg needs the same picture width that
 * svgFrame's view had. Nothing is kept between calls.
 */
#include "core/ncprogram/FrameSvg.h"

#include <cstdio>
#include <cstdlib>

namespace vordex::nc {
namespace {

// v / grid in the shortest decimals (the grid a power of two up to 8: at
// most three).
void append(std::string& out, std::int32_t v, int grid)
{
    if (grid <= 1) {
        out += std::to_string(v);
        return;
    }
    // The sign is written apart from the quotient, as a small negative value has quotient 0 and
    // would lose it: -3 on a grid of 8 gives quotient 0 and remainder 3, written "-0.375".
    const std::div_t d = std::div(std::abs(v), grid);
    if (v < 0)
        out += '-';
    out += std::to_string(d.quot);
    if (d.rem == 0)
        return;
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, "%.3f", double(d.rem) / grid);
    // The remainder is below the grid, so the text starts with "0." and skipping one character
    // leaves the point. A remainder of 4 on a grid of 8 gives ".500", cut to ".5".
    std::string digits(fraction + 1);  // ".125"
    while (digits.back() == '0')
        digits.pop_back();
    out += digits;
}

} // namespace

Frame svgFrame(const PathStore& path, const ViewTransform& view, FrameOptions options)
{
    ViewTransform fine = view;
    // Width, height and scale grow by the same factor, so the finer frame covers the same part of
    // the path.
    fine.width = std::max(1, view.width) * kSvgGrid;
    fine.height = std::max(1, view.height) * kSvgGrid;
    fine.scale = view.scale * kSvgGrid;
    // frameSvg writes segments alone, so whatever a frame held as single pixels would be missing
    // from the drawing.
    options.pixels = false;
    return buildFrame(path, fine, options);
}

std::string frameSvg(const Frame& frame, int width, int height)
{
    // A frame 6400 wide for a picture of 800 gives grid 8. A width of zero or a frame narrower
    // than the picture gives 1, which also avoids dividing by zero.
    const int grid = width > 0 && frame.width >= width ? frame.width / width : 1;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + ' ' + std::to_string(height) + "\">\n" +
                      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const Stroke& stroke : frame.strokes) {
        if (stroke.segments.empty())
            continue;
        char colour[8];
        // "#" and six digits with the terminator fill the buffer exactly, so the colour must fit
        // in 24 bits.
        std::snprintf(colour, sizeof colour, "#%06x", unsigned(strokeColour(stroke)));
        out += "<path fill=\"none\" stroke-linecap=\"round\" stroke=\"";
        out += colour;
        switch (stroke.kind) {
        case StrokeKind::Rapid: out += "\" stroke-width=\"1\" stroke-dasharray=\"4 3"; break;
        case StrokeKind::Feed: out += "\" stroke-width=\"2"; break;
        case StrokeKind::Highlight: out += "\" stroke-width=\"4"; break;
        }
        out += "\" d=\"";
        bool first = true;
        std::int32_t x = 0, y = 0;
        for (const PixelSegment& s : stroke.segments) {
            // A segment that goes on from the last one needs no move.
            if (first || s.x1 != x || s.y1 != y) {
                if (!first)
                    out += ' ';
                out += 'M';
                append(out, s.x1, grid);
                out += ' ';
                append(out, s.y1, grid);
            }
            out += 'L';
            append(out, s.x2, grid);
            out += ' ';
            append(out, s.y2, grid);
            x = s.x2;
            y = s.y2;
            first = false;
        }
        out += "\"/>\n";
    }
    out += "</svg>\n";
    return out;
}

} // namespace vordex::nc
