#include "core/ncprogram/FrameSvg.h"

#include <cstdio>

namespace vordex::nc {
namespace {

void append(std::string& out, std::int32_t v) { out += std::to_string(v); }

} // namespace

std::string frameSvg(const Frame& frame, int width, int height)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + ' ' + std::to_string(height) + "\">\n" +
                      "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const Stroke& stroke : frame.strokes) {
        if (stroke.segments.empty())
            continue;
        char colour[8];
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
                append(out, s.x1);
                out += ' ';
                append(out, s.y1);
            }
            out += 'L';
            append(out, s.x2);
            out += ' ';
            append(out, s.y2);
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
