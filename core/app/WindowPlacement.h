#pragma once
// Where the main window starts. The command line's W, H, X and Y win; what
// they leave open comes from where the window was when it last closed, and
// without that the window takes its designed size, centred. A remembered
// place no screen shows any more (a second monitor gone, a smaller desktop)
// is given up for centring, so the window never starts out of reach.

#include "core/app/CommandLine.h"
#include "core/settings/WindowGeometry.h"

#include <optional>
#include <span>

namespace vordex {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct StartPlacement {
    // The outer frame in the window's normal state.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The size came from the command line or the last run: it is the outer
    // size, which the frame must fit in once it is known.
    bool outerSizeGiven = false;
    bool maximised = false;
    int splitterOffset = 0;

    bool operator==(const StartPlacement&) const = default;
};

// `home` is the available area of the screen the window is centred on,
// `screens` those of every screen (none known: any place counts as shown).
StartPlacement startPlacement(const StartOptions& commandLine, const std::optional<WindowGeometry>& remembered,
                              WindowSize designed, WindowSize minimum, const ScreenRect& home,
                              std::span<const ScreenRect> screens);

// Enough of the window's title strip lies on one of the screens to take
// hold of it.
bool reachable(int left, int top, int width, std::span<const ScreenRect> screens);

} // namespace vordex
