#include "core/app/StatusPanels.h"

#include <algorithm>

namespace vordex {
namespace {

// A fixed panel at the level `level`: its designed width at most, its
// minimum at least.
int atLevel(std::size_t panel, int level)
{
    return std::clamp(level, kStatusPanelMinimums[panel], kStatusPanelWidths[panel]);
}

int fixedSum(int level)
{
    int sum = 0;
    for (std::size_t i = 0; i < kStatusPanelCount; ++i)
        if (i != kStatusPanel2)
            sum += atLevel(i, level);
    return sum;
}

} // namespace

std::array<int, kStatusPanelCount> statusPanelWidths(int room, int panel2Cap)
{
    std::array<int, kStatusPanelCount> widths{};
    const int panel2Minimum = kStatusPanelMinimums[kStatusPanel2];
    const int widest = *std::max_element(kStatusPanelWidths.begin(), kStatusPanelWidths.end());
    // The highest level at which the fixed panels leave panel 2 its minimum.
    int level = widest;
    while (level > 0 && fixedSum(level) > room - panel2Minimum)
        --level;
    int used = 0;
    for (std::size_t i = 0; i < kStatusPanelCount; ++i) {
        if (i == kStatusPanel2)
            continue;
        widths[i] = atLevel(i, level);
        used += widths[i];
    }
    const int rest = std::max(0, room - used);
    widths[kStatusPanel2] = rest < panel2Minimum ? rest : std::max(panel2Minimum, std::min(rest, panel2Cap));
    return widths;
}

} // namespace vordex
