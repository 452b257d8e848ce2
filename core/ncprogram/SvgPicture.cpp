/*
 * Writes the strokes it is given as one growing SVG text. begin() leaves a path element open
 * inside its d attribute, lineTo() and arcTo() append to that attribute, and the next begin() or
 * finish() closes it. Lines and arcs therefore need a begin() before them, and finish() must come
 * last.
 */
#include "core/ncprogram/SvgPicture.h"

#include "core/ncprogram/MoveJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vordex::nc {
namespace {

// Pixels to two decimals, shortest form.
void appendNumber(std::string& out, double value) { appendRoundedNumber(out, value, 2); }

void appendPoint(std::string& out, PlotPoint p)
{
    appendNumber(out, p.x);
    out += ' ';
    appendNumber(out, p.y);
}

} // namespace

SvgCanvas::SvgCanvas(const PlotView& view)
{
    const std::string w = std::to_string(view.width());
    const std::string h = std::to_string(view.height());
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           ' ' + h + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
}

void SvgCanvas::endStroke()
{
    // Nothing is open before the first stroke, so the first begin() closes nothing.
    if (open_)
        out_ += "\"/>\n";
    open_ = false;
}

void SvgCanvas::begin(const PlotStyle& style, PlotPoint from)
{
    endStroke();
    const Rgb c = toolColour(style.tool);
    // Exactly "#rrggbb" and its closing zero.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c.r, c.g, c.b);
    out_ += "<path fill=\"none\" stroke=\"";
    out_ += colour;
    out_ += style.rapid ? "\" stroke-width=\"1\" stroke-dasharray=\"4 3\" d=\"M" : "\" stroke-width=\"2\" d=\"M";
    appendPoint(out_, from);
    open_ = true;
}

void SvgCanvas::lineTo(PlotPoint to)
{
    out_ += " L";
    appendPoint(out_, to);
}

void SvgCanvas::arcTo(PlotPoint to, double radius, bool clockwise)
{
    // On the picture's downward y a clockwise turn is SVG's positive sweep.
    out_ += " A";
    appendNumber(out_, radius);
    out_ += ' ';
    appendNumber(out_, radius);
    // The middle flag, SVG's large-arc choice, can stay 0 because an arc here spans at most 120°.
    out_ += clockwise ? " 0 0 1 " : " 0 0 0 ";
    appendPoint(out_, to);
}

std::string SvgCanvas::finish()
{
    endStroke();
    out_ += "</svg>\n";
    // Moves the text out, so a second call would not give the document again.
    return std::move(out_);
}

} // namespace vordex::nc
