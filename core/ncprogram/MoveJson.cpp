/*
 * Builds the JSON text of one move by plain string appends. moveJson picks the members by the
 * move's kind, in a fixed order, and its coordinates, feeds and dwell times go through
 * appendRoundedNumber at 6 decimals, so an infinity or a NaN, which JSON cannot hold, never
 * reaches the text. Nothing is escaped, because the strings written are fixed ones from this code.
 */
#include "core/ncprogram/MoveJson.h"

#include <charconv>
#include <cmath>

namespace vordex::nc {
namespace {

void appendNumber(std::string& out, double value) { appendRoundedNumber(out, value, 6); }

// Starts with a comma, so something must already stand in the object: moveJson calls it only after
// "line" and "move".
void appendPoint(std::string& out, const char* key, const Vec3& p)
{
    out += ",\"";
    out += key;
    out += "\":[";
    appendNumber(out, p.x);
    out += ',';
    appendNumber(out, p.y);
    out += ',';
    appendNumber(out, p.z);
    out += ']';
}

const char* planeName(Plane plane)
{
    switch (plane) {
    case Plane::XY: return "XY";
    case Plane::ZX: return "ZX";
    case Plane::YZ: return "YZ";
    }
    return "XY";
}

} // namespace

void appendRoundedNumber(std::string& out, double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // 0 and -0 compare equal, so -0.0000004, which rounds to -0 at 6 decimals, loses its sign
    // here. An infinity or a NaN becomes 0 as well, also when value * scale overflowed.
    if (rounded == 0 || !std::isfinite(rounded))
        rounded = 0;
    char text[400];  // fixed notation of the largest double
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr;
    out.append(text, end);
}

std::string jsonNumber(double value)
{
    std::string out;
    appendNumber(out, value);
    return out;
}

std::string moveJson(const Move& move)
{
    std::string out = "{\"line\":" + std::to_string(move.line) + ",\"move\":";
    switch (move.kind) {
    case MoveKind::Rapid:
        out += "\"rapid\"";
        appendPoint(out, "to", move.to);
        break;
    case MoveKind::Feed:
        out += "\"feed\"";
        appendPoint(out, "to", move.to);
        out += ",\"f\":";
        appendNumber(out, move.feed);
        break;
    case MoveKind::Arc:
        out += "\"arc\",\"dir\":";
        out += move.clockwise ? "\"cw\"" : "\"ccw\"";
        out += ",\"plane\":\"";
        out += planeName(move.plane);
        out += '"';
        appendPoint(out, "to", move.to);
        appendPoint(out, "center", move.centre);
        out += ",\"f\":";
        appendNumber(out, move.feed);
        if (move.turns > 0)
            out += ",\"turns\":" + std::to_string(move.turns);
        break;
    case MoveKind::Dwell:
        out += "\"dwell\",\"s\":";
        appendNumber(out, move.seconds);
        break;
    case MoveKind::ToolChange:
        out += "\"tool\",\"t\":" + std::to_string(move.tool);
        break;
    }
    if (move.skippable)
        out += ",\"skip\":true";
    out += '}';
    return out;
}

} // namespace vordex::nc
