/*
 * Builds the program text from a small fixed-seed random generator: each pass draws a line kind
 * and two coordinates, formats one line into a buffer and appends it.
 */
#include "bench/NcProgramGenerator.h"

#include <cstdint>
#include <cstdio>

namespace vordex::bench {

std::string generateNcProgram(std::size_t lines)
{
    std::string out;
    out.reserve(lines * 31);
    std::uint32_t state = 12345;
    auto next = [&]() {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat in short cycles, so they are shifted out before
        // callers take a remainder.
        return state >> 8;
    };
    char buf[128];
    for (std::size_t i = 0; i < lines; ++i) {
        if (i)
            out.push_back('\n');
        const unsigned kind = next() % 10;
        // 0 to 199999 becomes -100.000 to 99.999; a draw of 150250 gives 50.250.
        const double x = static_cast<int>(next() % 200000) / 1000.0 - 100.0;
        const double y = static_cast<int>(next() % 200000) / 1000.0 - 100.0;
        int n = 0;
        switch (kind) {
        case 0: n = std::snprintf(buf, sizeof buf, "(KONTUR %u SIMITAS)", next() % 100); break;
        case 1: n = std::snprintf(buf, sizeof buf, "#%u=#%u+%.3f", 100 + next() % 50, 100 + next() % 50, x); break;
        case 2: n = std::snprintf(buf, sizeof buf, "IF[#%uGT%u]GOTO%u", next() % 30, next() % 9, next() % 90); break;
        case 3: n = std::snprintf(buf, sizeof buf, "n%zu g02x%.3fy%.3fr%.3f", i, x, y, x / 3); break;
        case 4: n = std::snprintf(buf, sizeof buf, "N%zu G01 X%.3f Y%.3f F%u", i, x, y, 100 + next() % 900); break;
        // Kinds 5 to 9 land here, about half of the lines.
        default: n = std::snprintf(buf, sizeof buf, "n%zug1x%.3fy%.3fz%.3f", i, x, y, -x / 7); break;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

} // namespace vordex::bench
