#pragma once
// The interpreter of ISO and Siemens NC programs: reads a program's text
// block by block, keeps the modal state (motion, plane, units, absolute or
// incremental, feed mode, offsets, tool, spindle, feed) and tells a
// MotionSink every move, with its source line. Drilling cycles are expanded
// into their moves; what it cannot draw it lists and steps over, keeping
// the modal state.

#include "core/ncprogram/Motion.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vordex::nc {

enum class Dialect : std::uint8_t { Iso, Siemens };

struct TravelLimits {
    Vec3 min;
    Vec3 max;
};

struct InterpretOptions {
    // Empty: guessed from the program (guessMachine).
    std::optional<MachineKind> machine;
    // Empty: recognised from the program as F8 recognises a Siemens program.
    std::optional<Dialect> dialect;
    // An arc whose start and end radii differ by more is reported (mm).
    double arcTolerance = 0.002;
    // The machine's travel, when known: a move outside it is reported.
    std::optional<TravelLimits> limits;
    // When given and set (by another thread: the text changed), the reading
    // stops within a few thousand lines; the result says so.
    const std::atomic<bool>* stop = nullptr;
};

struct InterpretResult {
    Dialect dialect = Dialect::Iso;
    MachineKind machine = MachineKind::Mill;
    std::uint64_t blocks = 0;    // lines read
    std::uint64_t moves = 0;     // moves told to the sink
    std::uint64_t notDrawn = 0;  // blocks listed as not drawn
    std::uint64_t checks = 0;    // check messages
    std::uint64_t errors = 0;    // blocks that could not be read
    // Siemens T="name": the tool of number i + 1 (numbers are given by order
    // of first use).
    std::vector<std::string> toolNames;
    bool stopped = false;  // `stop` ended the reading before the program's end
};

// `text` is the program as UTF-8 (as the NC editor holds it), lines ended by
// LF or CR LF.
InterpretResult interpret(std::string_view text, const InterpretOptions& options, MotionSink& sink);

// A mill unless the program looks like a lathe's: G18 and no Y word (a
// program with X and Z words, no Y word and no G17 or G19 is a lathe's too:
// its plane is G18 unwritten).
MachineKind guessMachine(std::string_view text);

} // namespace vordex::nc
