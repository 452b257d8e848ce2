#pragma once
// The main window's start-up place and its place at closing, between the
// core's placement rule and Qt's windows and screens.

#include "core/app/WindowPlacement.h"

#include <optional>

class QWidget;

namespace vordex::gui {

// Where `window` starts, on the screens there are now; its present size is
// the designed one, taken when nothing says otherwise.
StartPlacement startPlacementOf(const QWidget& window, const StartOptions& commandLine,
                                const std::optional<WindowGeometry>& remembered, WindowSize minimum);

// The window's outer frame in its normal state (also while it is maximised),
// with the split to remember.
WindowGeometry windowGeometryOf(const QWidget& window, int splitterOffset);

} // namespace vordex::gui
