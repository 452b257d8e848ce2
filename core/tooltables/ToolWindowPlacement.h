#pragma once
// Size and place of the tool window: a share of the main window's size,
// centred over it, the width share depending on what the window shows.

#include "core/tooltables/ToolFileKind.h"

namespace vordex {

struct ToolWindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ToolWindowRect&) const = default;
};

// The share of the main window's width the tool window takes for a kind of
// file: the tables are of different widths, the note narrowest.
double toolWindowWidthFactor(ToolFileKind kind);

// The main window's size times the factors (width) and 0.89 (height),
// rounded to whole pixels (halves away from zero), centred over the main
// window (an odd pixel left over goes to the right and bottom).
ToolWindowRect toolWindowPlacement(const ToolWindowRect& mainWindow, double widthFactor);

} // namespace vordex
