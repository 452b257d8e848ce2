#pragma once
// Widths of the status bar's panels: 0 the port, 1 the port setup, 2 the
// calculator's message (elastic), 3 the fixed caption, then the caret's line
// and column. With room to spare each fixed panel has its designed width and
// panel 2 the rest. In a narrow window the widest panels give up room first,
// none below its minimum, so panel 2 keeps a readable width too.

#include "core/app/MainLayout.h"

#include <array>

namespace vordex {

inline constexpr int kStatusPanelCount = 5;
inline constexpr int kStatusPanel2 = 2;
// Designed widths; panel 2 has none of its own.
inline constexpr std::array<int, kStatusPanelCount> kStatusPanelWidths{
    MainLayout::Panel0Width, MainLayout::Panel1Width, 0, MainLayout::Panel3Width, MainLayout::CaretPanelWidth};
// The narrowest each is shown; the caret panel keeps its line and column
// whole.
inline constexpr std::array<int, kStatusPanelCount> kStatusPanelMinimums{120, 120, 160, 110, 180};

// `room`: the pixels the panels share. `panel2Cap`: the most panel 2 takes
// when there is more room than it needs.
std::array<int, kStatusPanelCount> statusPanelWidths(int room, int panel2Cap);

} // namespace vordex
