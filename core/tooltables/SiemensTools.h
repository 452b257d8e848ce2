#pragma once
// The tool store of a Siemens lathe with a 12-position turret, filled from
// the lines of a tool and frame file ($TC_ tool data, $P_SETFR, $P_UIFR).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

inline constexpr int kSiemensToolCount = 512;    // tools 1 to 512
inline constexpr int kSiemensEdgeCount = 9;      // cutting edges D1 to D9
inline constexpr int kSiemensTurretPlaces = 12;  // turret positions 1 to 12
inline constexpr int kSiemensFrameRows = 5;      // base frame, G54 to G57
inline constexpr std::size_t kSiemensNameWidth = 17;

// One tool; the arrays are indexed by cutting edge 1 to 9 at 0 to 8.
struct szerszam {
    std::string nev;  // padded with spaces to 17 characters; empty when never named
    std::array<double, kSiemensEdgeCount> x{}, z{}, r{};
    std::array<double, kSiemensEdgeCount> xk{}, zk{}, rk{};
    std::array<bool, kSiemensEdgeCount> elek{};
    std::array<double, kSiemensEdgeCount> q{};
};

// A frame row: coarse X, Z, C, then fine X, Z, C.
using FrameRow = std::array<double, 6>;

struct SiemensStore {
    SiemensStore();

    // Tool n (1 to 512) at sz[n - 1].
    std::vector<szerszam> sz;
    // Row 0 the base frame, rows 1 to 4 the settable frames G54 to G57.
    std::array<FrameRow, kSiemensFrameRows> kr{};
    // Turret position p (1 to 12) at revfej[p - 1]: the tool number mounted
    // there; below 1 the position is empty. May name a tool outside the store.
    std::array<int, kSiemensTurretPlaces> revfej{};

    // All names empty, all values 0, no edge present, frames and turret 0.
    void SzerszamokTorlese();

    // Tool n, or nullptr outside 1 to 512.
    const szerszam* tool(long long n) const;
};

// Reads the lines of the text ('\n' between lines) into the store, which is
// not cleared first. Every tool-data line that fails its check is appended to
// `reports` as "Hibás sor : " and the normalised line, in input order.
void readSiemensText(std::string_view text, SiemensStore& store, std::vector<std::string>& reports);

} // namespace vordex
