#pragma once
// What the interpreter of an NC program says the machine does, block by
// block: each move with its source line, as a MotionSink receives it.
//
// Coordinates are absolute (G91 resolved, zero offsets applied where known)
// in the program's units (`Units`); a lathe's X is as the program writes it
// (a diameter unless radius mode is on) and `Move::xIsDiameter` says which.

#include <cstdint>
#include <string>

namespace vordex::nc {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

enum class Plane : std::uint8_t { XY, ZX, YZ };  // G17, G18, G19
enum class Units : std::uint8_t { Millimetre, Inch };
enum class FeedMode : std::uint8_t { PerMinute, PerRevolution };  // G94, G95
enum class Spindle : std::uint8_t { Off, Clockwise, CounterClockwise };  // M5, M3, M4

// What the program is written for: a mill, or a lathe drawn in the XZ plane
// (Z across, X up) with X a diameter or a radius.
enum class MachineKind : std::uint8_t { Mill, LatheDiameter, LatheRadius };

enum class MoveKind : std::uint8_t {
    Rapid,       // G0 (and G28/G53 to machine zero)
    Feed,        // G1
    Arc,         // G2/G3, CR=, I/J/K or R
    Dwell,       // G4: `seconds`
    ToolChange,  // T with M6 (or a Siemens T="name")
};

struct Move {
    MoveKind kind = MoveKind::Rapid;
    std::uint32_t line = 0;  // the source line, from 1
    Vec3 from;               // where the move starts
    Vec3 to;                 // where it ends
    // Arcs: the centre (absolute), the plane, the direction and the full
    // turns beyond the first (a helix or a whole circle counts them).
    Vec3 centre;
    Plane plane = Plane::XY;
    bool clockwise = false;
    std::uint32_t turns = 0;
    // The modal state the move runs in.
    double feed = 0;  // F, 0 when none was set
    FeedMode feedMode = FeedMode::PerMinute;
    double spindle = 0;  // S
    Spindle spindleState = Spindle::Off;
    Units units = Units::Millimetre;
    bool xIsDiameter = false;
    std::int32_t tool = 0;  // T number, 0 before the first tool
    double seconds = 0;     // dwell
    bool skippable = false;  // a "/" block
    // G96: `spindle` is a cutting speed (m/min, ft/min in inches), not
    // revolutions a minute (G97).
    bool surfaceSpeed = false;
};

// One block the interpreter could not draw (a roughing cycle, a subprogram
// call, a macro or a variable, a Siemens CYCLE…), or a check that failed
// (an arc whose radii differ, an R too short for its chord, a feed move with
// no feed, a rapid into the part, travel outside the limits). Never a stop.
struct NcMessage {
    enum class Kind : std::uint8_t { NotDrawn, Check, Error };
    Kind kind = Kind::Check;
    std::uint32_t line = 0;
    std::string text;  // Hungarian, as the window and the CLI show it
};

class MotionSink {
public:
    virtual ~MotionSink() = default;
    virtual void move(const Move& move) = 0;
    virtual void message(const NcMessage& message) = 0;
};

} // namespace vordex::nc
