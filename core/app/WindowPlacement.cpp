/*
 * Chooses the window's starting size first, then its position, because centring needs the final
 * size. A remembered position is then tested against the screens, and an axis the command line
 * left open falls back to centring when too little of the title strip shows. The maximised state
 * and splitter offset are settled last.
 */
#include "core/app/WindowPlacement.h"

#include <algorithm>

namespace vordex {
namespace {

// The part of the title strip that must be on a screen: this wide (or the
// whole window when narrower) and this high, within the strip's top rows.
constexpr int kGripWidth = 100;
constexpr int kGripHeight = 10;
constexpr int kTitleStrip = 30;

// A size larger than the room makes the offset negative; max then keeps the near edge at `start`.
// A size of 800 in a room of 1000 from 0 starts at 100.
int centred(int start, int room, int size) { return std::max(start, start + (room - size) / 2); }

} // namespace

bool reachable(int left, int top, int width, std::span<const ScreenRect> screens)
{
    for (const ScreenRect& screen : screens) {
        // Overlaps turn negative when strip and screen lie apart, so that case needs no test of
        // its own. The grip must fit on one screen; parts on two are not added up.
        const int overlapWidth = std::min(left + width, screen.left + screen.width) - std::max(left, screen.left);
        const int overlapHeight = std::min(top + kTitleStrip, screen.top + screen.height) - std::max(top, screen.top);
        if (overlapWidth >= std::min(width, kGripWidth) && overlapHeight >= kGripHeight)
            return true;
    }
    return false;
}

StartPlacement startPlacement(const StartOptions& commandLine, const std::optional<WindowGeometry>& remembered,
                              WindowSize designed, WindowSize minimum, const ScreenRect& home,
                              std::span<const ScreenRect> screens)
{
    StartPlacement placement;
    // Width and height are chosen separately, so one can come from the command line and the other
    // from the last run. The designed size is returned without applying the minimum.
    auto size = [&](const std::optional<std::int32_t>& given, int rememberedSize, int designedSize, int least) {
        if (given)
            return std::max<int>(*given, least);
        if (remembered)
            return std::max(rememberedSize, least);
        return designedSize;
    };
    placement.width = size(commandLine.width, remembered ? remembered->width : 0, designed.width, minimum.width);
    placement.height = size(commandLine.height, remembered ? remembered->height : 0, designed.height, minimum.height);
    placement.outerSizeGiven = commandLine.width || commandLine.height || remembered;

    const int centredLeft = centred(home.left, home.width, placement.width);
    const int centredTop = centred(home.top, home.height, placement.height);
    placement.left = commandLine.x ? *commandLine.x : remembered ? remembered->left : centredLeft;
    placement.top = commandLine.y ? *commandLine.y : remembered ? remembered->top : centredTop;
    // Only the remembered coordinates give way; what the command line asks
    // for is taken as it is.
    if (remembered && !(commandLine.x && commandLine.y) && !screens.empty()
        && !reachable(placement.left, placement.top, placement.width, screens)) {
        if (!commandLine.x)
            placement.left = centredLeft;
        if (!commandLine.y)
            placement.top = centredTop;
    }

    if (remembered) {
        // A single given size or coordinate is enough to start in the normal state, as maximising
        // would hide it.
        const bool placedByCommandLine = commandLine.width || commandLine.height || commandLine.x || commandLine.y;
        placement.maximised = remembered->maximised && !placedByCommandLine;
        placement.splitterOffset = remembered->splitterOffset;
    }
    return placement;
}

} // namespace vordex
