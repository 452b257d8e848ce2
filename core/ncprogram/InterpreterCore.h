#pragma once
// Inside the interpreter: the modal state, one block's words as read, and
// the machine that turns them into moves. Interpreter.cpp reads the blocks,
// DrillCycles.cpp expands the drilling cycles, InterpreterChecks.cpp holds
// the checks. Not for use outside the module.

#include "core/ncprogram/ArcGeometry.h"
#include "core/ncprogram/Interpreter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vordex::nc::detail {

// One block's words, as read; the last of a letter counts.
struct Block {
    std::uint32_t has = 0;  // bit (letter - 'A')
    std::array<double, 26> value{};
    std::array<std::uint8_t, 26> digits{};
    std::array<bool, 26> point{};
    std::uint32_t absolute = 0;     // Siemens "=AC(...)" on the letter
    std::uint32_t incremental = 0;  // Siemens "=IC(...)"
    std::array<int, 16> g{};  // G codes times ten ("G17.1" 171), in order
    int gCount = 0;
    std::array<int, 8> m{};
    int mCount = 0;
    bool hasRadius = false;  // Siemens CR=
    double radius = 0;
    int turns = 0;  // Siemens TURN=
    std::string_view toolName;  // Siemens T="name"
    bool skippable = false;
    bool diamOn = false;
    bool diamOff = false;
    const char* notDrawn = nullptr;  // why the block is stepped over
    std::string_view notDrawnName;   // what names it (a cycle, a call)
    const char* error = nullptr;     // why it could not be read
    std::string_view errorWhat;      // what of it

    // Ready for the next line: what is read only under a bit or a count
    // is left.
    void clear()
    {
        has = absolute = incremental = 0;
        gCount = mCount = 0;
        hasRadius = skippable = diamOn = diamOff = false;
        turns = 0;
        toolName = {};
        notDrawn = nullptr;
        notDrawnName = {};
        error = nullptr;
        errorWhat = {};
    }
    bool hasWord(char letter) const { return (has >> (letter - 'A')) & 1u; }
    double word(char letter) const { return value[static_cast<std::size_t>(letter - 'A')]; }
    void set(char letter, double v, std::uint8_t d, bool p)
    {
        const auto k = static_cast<std::size_t>(letter - 'A');
        has |= 1u << k;
        value[k] = v;
        digits[k] = d;
        point[k] = p;
    }
};

enum class Cycle : std::uint8_t { None, G73, G81, G82, G83, G84, G85, G86, G87, G88, G89, G74 };

class Machine {
public:
    Machine(const InterpretOptions& options, Dialect dialect, MachineKind kind, MotionSink& sink,
            InterpretResult& result);

    // Runs one block read from source line `line`. False after M2/M30.
    bool run(const Block& block, std::uint32_t line);
    // What can only be told once the whole program is read.
    void finish();

    void notDrawn(std::uint32_t line, const char* why, std::string_view name);
    void error(std::uint32_t line, const char* why, std::string_view what = {});

private:
    friend struct CycleRun;

    // Moves, in program coordinates (a lathe's X as programmed).
    void straight(MoveKind kind, const Vec3& to);
    void rapid(const Vec3& to) { straight(MoveKind::Rapid, to); }
    void feed(const Vec3& to) { straight(MoveKind::Feed, to); }
    void arc(const Block& block, const Vec3& to, bool clockwise);
    void dwell(double seconds);
    void emit(Move& move);
    void drill(const Block& block, const Vec3& target);
    void machineZero(const Block& block, bool g28);
    void machineZeroMoves(const Block& block, bool g28);
    Vec3 target(const Block& block) const;

    // Checks.
    void check(std::uint32_t line, std::string_view text);
    // A check's text written into the reused message, then told.
    std::string& beginCheck();
    void tellCheck(std::uint32_t line);
    void checkTravel(const Move& move);
    void noteRapid(const Move& move);
    void noteFeedDepth(const Move& move);
    // How deep a point is: a mill's Z, a lathe's radius.
    double depthOf(const Vec3& p) const;
    void checkRapidsIntoPart();

    // What the geometry reads: a lathe's diameters as radii.
    double scaleX() const { return xDiameter_ ? 0.5 : 1.0; }
    double tolerance() const { return units_ == Units::Inch ? options_.arcTolerance / 25.4 : options_.arcTolerance; }

    const InterpretOptions& options_;
    Dialect dialect_;
    MachineKind kind_;
    MotionSink& sink_;
    InterpretResult& result_;
    NcMessage message_;  // reused: its text keeps its room
    Move straight_;      // reused by straight()

    // The modal state.
    Vec3 pos_;
    int motion_ = 0;  // 0 rapid, 1 feed, 2 cw, 3 ccw
    Cycle cycle_ = Cycle::None;
    bool cycleFresh_ = true;   // the next hole is the cycle's first: its initial level is taken
    double initialLevel_ = 0;  // G98's level
    double rLevel_ = 0;        // G99's level, absolute
    double depth_ = 0;         // the hole's bottom, absolute
    double peck_ = 0;          // Q
    double pause_ = 0;         // P, seconds
    bool returnInitial_ = true;  // G98 (true) or G99
    Plane plane_ = Plane::XY;
    bool incremental_ = false;
    Units units_ = Units::Millimetre;
    FeedMode feedMode_ = FeedMode::PerMinute;
    double feed_ = 0;
    double spindle_ = 0;
    Spindle spindleState_ = Spindle::Off;
    bool surfaceSpeed_ = false;
    bool xDiameter_ = false;
    std::int32_t tool_ = 0;
    std::int32_t nextTool_ = 0;
    bool skippable_ = false;
    bool inMachineCoordinates_ = false;  // G28, G53
    std::uint32_t line_ = 0;

    // Told once.
    bool offsetsTold_ = false;
    bool machineZeroTold_ = false;
    bool noFeedTold_ = false;
    bool rotaryTold_ = false;

    // The rapid moves that end deeper than the deepest feed so far: line and
    // depth, weeded as the depth goes lower, told at the end.
    struct LowRapid {
        std::uint32_t line;
        double z;      // the depth: depthOf()
        double along;  // a lathe's Z
    };
    std::vector<LowRapid> lowRapids_;
    std::size_t weedAt_ = 1024;
    double lowestFeed_ = 0;
    double highestFeedZ_ = 0;  // a lathe's: where its part begins
    bool anyFeed_ = false;
    std::uint32_t travelToldLine_ = 0;
};

// A number as the messages write it: at most three decimals, no "-0".
void appendNumber(std::string& out, double value);

} // namespace vordex::nc::detail
