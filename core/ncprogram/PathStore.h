#pragma once
// The moves of an NC program as the backplot keeps them: 32 bytes a move
// (single-precision points are finer than any pixel), arcs kept as arcs so
// they are flattened for the zoom they are drawn at. Filled as a MotionSink
// by the interpreter; afterwards read only, so it may be handed from the
// thread that filled it to the one that draws it.

#include "core/ncprogram/Motion.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vordex::nc {

struct StoredMove {
    enum Flags : std::uint8_t {
        Clockwise = 1 << 0,
        Skippable = 1 << 1,
        XDiameter = 1 << 2,  // X is a diameter (a lathe's): the lathe view halves it
    };
    static constexpr int kTurnsShift = 3;
    static constexpr std::uint32_t kMostTurns = 31;  // more full turns look the same

    std::array<float, 3> to{};      // where the move ends; it starts where the one before ends
    std::array<float, 3> centre{};  // an arc's centre
    std::uint32_t line = 0;         // the source line, from 1
    std::uint8_t kindAndPlane = 0;  // MoveKind, and Plane shifted by 4
    std::uint8_t flags = 0;         // Flags, and an arc's extra full turns above kTurnsShift
    std::uint16_t toolSlot = 0;     // the tool's place in the order of use (its colour)

    MoveKind kind() const { return MoveKind(kindAndPlane & 0x0f); }
    Plane plane() const { return Plane(kindAndPlane >> 4); }
    std::uint32_t turns() const { return flags >> kTurnsShift; }
    Vec3 end() const { return {to[0], to[1], to[2]}; }
    Vec3 arcCentre() const { return {centre[0], centre[1], centre[2]}; }
    bool clockwise() const { return flags & Clockwise; }
    bool draws() const { return kind() == MoveKind::Rapid || kind() == MoveKind::Feed || kind() == MoveKind::Arc; }
};
static_assert(sizeof(StoredMove) <= 32);

class PathStore : public MotionSink {
public:
    void move(const Move& move) override;
    void message(const NcMessage& message) override;

    std::span<const StoredMove> moves() const { return moves_; }
    const std::vector<NcMessage>& messages() const { return messages_; }
    std::size_t size() const { return moves_.size(); }
    // Where move `index` starts: the end of the one before (the start of
    // the program for the first).
    Vec3 start(std::size_t index) const;
    // The tools in the order of first use (slot 0: no tool yet, or the first).
    const std::vector<std::int32_t>& tools() const { return tools_; }

    // The moves of a source line: [first, last) indices; empty when the line
    // makes none. Moves come in line order, so this is a binary search.
    struct Range {
        std::size_t first = 0;
        std::size_t last = 0;
        bool empty() const { return first == last; }
    };
    Range movesOfLine(std::uint32_t line) const;

    // Gives back what was reserved beyond the moves, once all are in.
    void finish() { moves_.shrink_to_fit(); }
    std::size_t bytes() const { return moves_.capacity() * sizeof(StoredMove); }

private:
    std::uint16_t slotOf(std::int32_t tool);

    std::vector<StoredMove> moves_;
    std::vector<NcMessage> messages_;
    std::vector<std::int32_t> tools_;
    Vec3 origin_;
};

// The points along an arc from `start` (excluded) to its end (included),
// in program coordinates: chords within `tolerance` of the curve (program
// units), at most kMaxArcPoints. Radii that differ at the two ends, and the
// travel along the axis of a helix, are shared out along the way.
inline constexpr std::size_t kMaxArcPoints = 8192;
void arcPoints(const StoredMove& arc, const Vec3& start, double tolerance, std::vector<Vec3>& out);

} // namespace vordex::nc
