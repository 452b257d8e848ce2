#pragma once
// Where the main window was when it last closed, kept in Vordex.ini:
//   [Window]
//   Left=120
//   Top=80
//   Width=1001
//   Height=760
//   Maximised=0
//   SplitterOffset=-40
// Position and size are the outer frame's, in the window's normal state
// (also when it closed maximised). SplitterOffset is the split's distance
// from where the layout puts it by itself, so it survives another width.

#include <optional>

namespace vordex {

class IniFile;

struct WindowGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    int splitterOffset = 0;

    bool operator==(const WindowGeometry&) const = default;
};

// Nothing when the section lacks a position or a size, or the size is not
// positive: the window starts as if nothing were remembered.
std::optional<WindowGeometry> readWindowGeometry(const IniFile& ini);
void writeWindowGeometry(IniFile& ini, const WindowGeometry& geometry);

} // namespace vordex
