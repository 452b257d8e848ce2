#include "core/tooltables/ToolWindowPlacement.h"

#include <cmath>
#include <limits>

namespace vordex {

namespace {

constexpr double kHeightFactor = 0.89;

// A share of a size; sizes are never negative, and any factor keeps the
// result in range.
int share(int size, double factor)
{
    const double scaled = std::round(static_cast<double>(size) * factor);
    if (!(scaled > 0))
        return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(scaled);
}

} // namespace

double toolWindowWidthFactor(ToolFileKind kind)
{
    switch (kind) {
    case ToolFileKind::Nct:
        return 0.79;
    case ToolFileKind::Siemens:
        return 0.75;
    case ToolFileKind::Other:
        break;
    }
    return 0.69;
}

ToolWindowRect toolWindowPlacement(const ToolWindowRect& mainWindow, double widthFactor)
{
    ToolWindowRect own;
    own.width = share(mainWindow.width, widthFactor);
    own.height = share(mainWindow.height, kHeightFactor);
    // In 64 bits: a far-off main window must not overflow the sum.
    own.left = static_cast<int>(mainWindow.left + (static_cast<long long>(mainWindow.width) - own.width) / 2);
    own.top = static_cast<int>(mainWindow.top + (static_cast<long long>(mainWindow.height) - own.height) / 2);
    return own;
}

} // namespace vordex
