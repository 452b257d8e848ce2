#pragma once
// The working tables of one NCT offset program: tool offsets by tool and
// variable group, zero offsets by variable number. Built afresh for every
// table and discarded afterwards.

#include <array>
#include <string_view>

namespace vordex {

struct NctOffsets {
    static constexpr int kFirstTool = 1;
    static constexpr int kLastTool = 99;
    static constexpr int kFirstGroup = 10;
    static constexpr int kLastGroup = 19;
    static constexpr int kFirstZero = 5201;
    static constexpr int kLastZero = 5328;
    // A tool slot at or below this counts as empty.
    static constexpr double kEmpty = -99999;

    std::array<std::array<double, kLastGroup - kFirstGroup + 1>, kLastTool - kFirstTool + 1> tools;
    std::array<double, kLastZero - kFirstZero + 1> zeros;  // 0 counts as empty

    NctOffsets();

    // Tool 1 to 99, group 10 to 19; nothing outside (empty).
    bool hasTool(int tool, int group) const;
    double tool(int tool, int group) const;
    // Variable 5201 to 5328; 0 outside.
    double zero(int variable) const;

    // One program line: a tool or zero offset variable is stored, a later
    // line for the same variable overwriting an earlier one; any other line
    // is skipped without a word.
    void readLine(std::string_view line);
};

// The tables of a whole program as the editor holds it (lines separated by
// '\n'; a '\r' before it is ignored).
NctOffsets readNctOffsets(std::string_view text);

} // namespace vordex
