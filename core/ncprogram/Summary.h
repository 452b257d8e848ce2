#pragma once
// What a machinist reads of a program before sending it: its extents, the
// length of its rapid and feed moves, how long it runs, its tools in the
// order they are used, how many blocks were not drawn and the messages.
// A MotionSink: give it to interpret() and read summary() after.
//
// Everything is in millimetres and minutes of the real path (an inch
// program's values times 25.4, a lathe's X as a radius: MoveGeometry.h);
// summaryText() shows a lathe's X extents as diameters again. Time: a feed
// move at its F (per minute, or per revolution times S), a rapid move at
// the machine's rapid rate along its path, each tool change a fixed time,
// dwells as written. A feed move whose time cannot be known (no F, or per
// revolution without S) is counted apart and adds no time.

#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/Motion.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vordex::nc {

struct SummaryOptions {
    double rapidRate = 5000;        // mm/min
    double toolChangeSeconds = 5;   // per tool change
};

struct AxisRange {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    bool empty() const { return min > max; }
    void add(double v)
    {
        if (v < min)
            min = v;
        if (v > max)
            max = v;
    }
};

struct Extents {
    AxisRange x, y, z;
    bool empty() const { return x.empty(); }
    void add(const Vec3& p)
    {
        x.add(p.x);
        y.add(p.y);
        z.add(p.z);
    }
};

// A tool from its change (or the program's start, for T0) to the next.
struct ToolUse {
    std::int32_t tool = 0;
    std::uint32_t line = 0;  // where it was changed in; 0 for the start
    double feedLength = 0;   // mm
};

struct ProgramSummary {
    SummaryOptions options;  // the rates the times were taken at
    Extents feedExtents;  // feed moves and arcs only
    Extents allExtents;   // every move, rapids included
    double rapidLength = 0;  // mm
    double feedLength = 0;   // mm, arcs included
    double rapidMinutes = 0;
    double feedMinutes = 0;
    double toolChangeMinutes = 0;
    double dwellMinutes = 0;
    std::uint64_t rapidMoves = 0;
    std::uint64_t feedMoves = 0;  // linear and arcs
    std::uint64_t arcs = 0;
    std::uint64_t toolChanges = 0;
    std::uint64_t dwells = 0;
    std::uint64_t feedsWithoutRate = 0;  // no time could be given to them
    std::uint64_t notDrawn = 0;          // NotDrawn messages
    std::uint64_t errors = 0;            // Error messages
    std::vector<ToolUse> tools;
    std::vector<NcMessage> messages;  // in the order told
    double totalMinutes() const { return rapidMinutes + feedMinutes + toolChangeMinutes + dwellMinutes; }
};

class SummarySink : public MotionSink {
public:
    explicit SummarySink(SummaryOptions options = {}) { summary_.options = options; }
    void move(const Move& move) override;
    void message(const NcMessage& message) override;
    const ProgramSummary& summary() const { return summary_; }

private:
    ToolUse& toolOf(const Move& move);
    ProgramSummary summary_;
};

// The summary as the CLI prints it and the plot window's panel shows it,
// in Hungarian, lines ended by LF; the messages are not in it.
std::string summaryText(const ProgramSummary& summary, const InterpretResult& result);

// One message as both list it: "12. sor: <text>".
std::string messageLine(const NcMessage& message);

// Minutes as "1:02:03" (hours, minutes, seconds, rounded to the second).
std::string durationText(double minutes);

} // namespace vordex::nc
