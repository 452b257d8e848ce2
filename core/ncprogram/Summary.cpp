/*
 * Adds up a program's moves as they arrive and writes the totals as Hungarian text. In move(),
 * tool changes, dwells and rapids return early, while feeds and arcs share the tail that adds
 * length, tool use and time. Everything gathers in one ProgramSummary, and moves must come in
 * program order, because feed length is credited to the last tool in the list. summaryText() only
 * reads the totals, so it belongs after the last move.
 */
#include "core/ncprogram/Summary.h"

#include "core/ncprogram/MoveGeometry.h"
#include "core/ncprogram/MoveJson.h"

#include <charconv>
#include <cmath>

namespace vordex::nc {
namespace {

std::string fixed3(double value)
{
    // Rounding first lets small negatives be caught: -0.0004 becomes -0, which compares equal to 0
    // and prints as "0.000" rather than "-0.000". Infinities and NaN also print as "0.000".
    double rounded = std::round(value * 1000) / 1000;
    if (rounded == 0 || !std::isfinite(rounded))
        rounded = 0;
    // Fixed notation writes out the whole number, and the largest double has 309 digits before the
    // point, so the buffer must be this long.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 3).ptr;
    return std::string(text, end);
}

std::string padLeft(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void appendExtents(std::string& out, const char* title, const Extents& e, bool xDiameter)
{
    out += "Kiterjedés (mm), ";
    out += title;
    out += ":\n";
    if (e.empty()) {
        out += "  nincs\n";
        return;
    }
    // Extents are gathered with X as a radius; doubling turns a range of 10 .. 25 into the
    // diameters 20 .. 50.
    const double xScale = xDiameter ? 2 : 1;
    const struct {
        const char* name;
        AxisRange range;
        double scale;
    } axes[] = {{xDiameter ? "X (átmérő)" : "X", e.x, xScale}, {"Y", e.y, 1}, {"Z", e.z, 1}};
    const std::size_t width = xDiameter ? 10 : 1;  // letters, not bytes
    for (const auto& axis : axes) {
        // Counts the UTF-8 bytes that don't continue a character. The diameter label has accented
        // letters, so its byte length exceeds its 10 letters and would make the padding below wrap
        // around.
        std::size_t letters = 0;
        for (const char* c = axis.name; *c; ++c)
            letters += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
        out += "  ";
        out += axis.name;
        out.append(width - letters, ' ');
        out += padLeft(fixed3(axis.range.min * axis.scale), 12) + " .. " +
               padLeft(fixed3(axis.range.max * axis.scale), 12) + '\n';
    }
}

const char* machineName(MachineKind kind)
{
    switch (kind) {
    case MachineKind::Mill: return "maró";
    case MachineKind::LatheDiameter: return "eszterga, X átmérő";
    case MachineKind::LatheRadius: return "eszterga, X sugár";
    }
    return "maró";
}

} // namespace

ToolUse& SummarySink::toolOf(const Move& move)
{
    if (summary_.tools.empty() || summary_.tools.back().tool != move.tool)
        summary_.tools.push_back({move.tool, move.kind == MoveKind::ToolChange ? move.line : 0, 0});
    return summary_.tools.back();
}

// On a cache line of its own, as NcLexer::next: it runs for every move.
[[gnu::aligned(64)]] void SummarySink::move(const Move& move)
{
    ProgramSummary& s = summary_;
    switch (move.kind) {
    case MoveKind::ToolChange:
        ++s.toolChanges;
        s.toolChangeMinutes += s.options.toolChangeSeconds / 60;
        // A change to another tool, or to the same one again, starts its use.
        s.tools.push_back({move.tool, move.line, 0});
        return;
    case MoveKind::Dwell:
        ++s.dwells;
        s.dwellMinutes += move.seconds / 60;
        return;
    case MoveKind::Rapid: {
        const Vec3 from = geometricPoint(move.from, move), to = geometricPoint(move.to, move);
        const double length = straightLength(from, to);
        ++s.rapidMoves;
        s.rapidLength += length;
        // Without a positive rate the length and the count still stand, but no time is added.
        if (s.options.rapidRate > 0)
            s.rapidMinutes += length / s.options.rapidRate;
        s.allExtents.add(from);
        s.allExtents.add(to);
        return;
    }
    case MoveKind::Feed:
    case MoveKind::Arc: break;
    }

    double length = 0;
    if (move.kind == MoveKind::Arc) {
        const ArcShape arc = arcShape(move);
        length = arc.length();
        ++s.arcs;
        // An arc's ends don't bound it: a half circle from (-10, 0) to (10, 0) also reaches Y 10
        // or -10. The extreme points are therefore added to both extents along with the ends.
        Vec3 extremes[4];
        int count = 0;
        arc.extremes([&](const Vec3& p) { extremes[count++] = p; });
        for (Extents* e : {&s.feedExtents, &s.allExtents}) {
            e->add(arc.from);
            e->add(arc.to);
            for (int k = 0; k < count; ++k)
                e->add(extremes[k]);
        }
    } else {
        const Vec3 from = geometricPoint(move.from, move), to = geometricPoint(move.to, move);
        length = straightLength(from, to);
        for (Extents* e : {&s.feedExtents, &s.allExtents}) {
            e->add(from);
            e->add(to);
        }
    }
    ++s.feedMoves;
    s.feedLength += length;
    toolOf(move).feedLength += length;
    // Lengths are already in millimetres, so only the feed needs converting from inches. Per
    // revolution it is also multiplied by the spindle speed: 0.2 mm at 1000 rev/min is 200 mm/min,
    // and a 100 mm cut takes half a minute.
    const double scale = move.units == Units::Inch ? 25.4 : 1.0;
    const double rate = move.feedMode == FeedMode::PerMinute ? move.feed * scale : move.feed * scale * move.spindle;
    // The test also keeps out division by zero. A move of no length without a rate is not counted
    // as missing its time, since it would take none.
    if (rate > 0)
        s.feedMinutes += length / rate;
    else if (length > 0)
        ++s.feedsWithoutRate;
}

void SummarySink::message(const NcMessage& message)
{
    // Other kinds raise no counter but are still kept in the list.
    if (message.kind == NcMessage::Kind::NotDrawn)
        ++summary_.notDrawn;
    else if (message.kind == NcMessage::Kind::Error)
        ++summary_.errors;
    summary_.messages.push_back(message);
}

std::string durationText(double minutes)
{
    // Rounding the whole to seconds before splitting it keeps the seconds below 60: 59.996 minutes
    // is 3599.76 s, rounded to 3600 and shown as "1:00:00". Negative and non-finite times show as
    // "0:00:00".
    const long long total = std::isfinite(minutes) && minutes > 0 ? std::llround(minutes * 60) : 0;
    const long long h = total / 3600, m = total / 60 % 60, sec = total % 60;
    std::string out = std::to_string(h) + ':';
    out += static_cast<char>('0' + m / 10);
    out += static_cast<char>('0' + m % 10);
    out += ':';
    out += static_cast<char>('0' + sec / 10);
    out += static_cast<char>('0' + sec % 10);
    return out;
}

std::string messageLine(const NcMessage& message)
{
    return std::to_string(message.line) + ". sor: " + message.text;
}

std::string summaryText(const ProgramSummary& s, const InterpretResult& result)
{
    // Only the extents follow the diameter setting; path lengths below are those of the real path.
    const bool diameter = result.machine == MachineKind::LatheDiameter;
    std::string out = "Program: ";
    out += result.dialect == Dialect::Siemens ? "Siemens" : "ISO";
    out += ", ";
    out += machineName(result.machine);
    out += "\nMondatok: " + std::to_string(result.blocks) + ", nem rajzolt: " + std::to_string(s.notDrawn) +
           ", hibás: " + std::to_string(s.errors) + '\n';
    appendExtents(out, "előtolás", s.feedExtents, diameter);
    appendExtents(out, "minden mozgás", s.allExtents, diameter);
    out += "Úthossz (mm): gyorsmenet " + fixed3(s.rapidLength) + ", előtolás " + fixed3(s.feedLength) + '\n';
    out += "Mozgások: " + std::to_string(s.rapidMoves) + " gyorsmenet, " + std::to_string(s.feedMoves) +
           " előtolás (ebből " + std::to_string(s.arcs) + " ív), " + std::to_string(s.toolChanges) +
           " szerszámcsere, " + std::to_string(s.dwells) + " várakozás\n";
    out += "Becsült idő: " + durationText(s.totalMinutes()) + " (előtolás " + durationText(s.feedMinutes) +
           ", gyorsmenet " + durationText(s.rapidMinutes) + ", szerszámcsere " + durationText(s.toolChangeMinutes) +
           ", várakozás " + durationText(s.dwellMinutes) + ")\n";
    out += "  gyorsmenet " + jsonNumber(s.options.rapidRate) + " mm/perc, szerszámcsere " +
           jsonNumber(s.options.toolChangeSeconds) + " mp\n";
    // Warns that the estimate above is too short, as these moves added nothing to it.
    if (s.feedsWithoutRate > 0)
        out += "  idő nélkül (nincs előtolás vagy fordulatszám): " + std::to_string(s.feedsWithoutRate) +
               " mozgás\n";
    out += "Szerszámok:";
    if (s.tools.empty())
        out += " nincs";
    out += '\n';
    for (const ToolUse& t : s.tools) {
        out += "  T" + std::to_string(t.tool);
        out += t.line > 0 ? " (" + std::to_string(t.line) + ". sor)" : std::string(" (a program elején)");
        out += ": előtolás " + fixed3(t.feedLength) + " mm\n";
    }
    return out;
}

} // namespace vordex::nc
