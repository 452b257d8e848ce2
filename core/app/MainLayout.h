#pragma once
// Width arithmetic of the main window. The left control panel takes half the
// window; the source editor follows the panel by exactly as much as the panel
// changed since the last layout, so a split the user set with the splitter
// keeps its offset from the middle. The file-name bar follows the editor.

#include <cstdint>

namespace vordex {

class MainLayout {
public:
    static constexpr int Panel0Width = 150;
    static constexpr int Panel1Width = 300;
    static constexpr int Panel3Width = 165;
    // Added at the right end: the caret's line and column in the editor,
    // wide enough for those of a 100 MB program ("Sor: 3400000  Oszlop:
    // 9999"). The elastic panel gives up the room it takes.
    static constexpr int CaretPanelWidth = 188;

    struct Widths {
        int vezerles1 = 0;   // left control panel
        int panel2 = 0;      // elastic status panel
        int forras = 0;      // source editor (and the file-name label under it)
    };

    // When the window is first shown: the source editor is half the window
    // less 4, and that is remembered as the panel's last width.
    int formShow(int outerWidth);
    // On every resize (and after a file name changed).
    Widths atmeretezes(int outerWidth, int forrasWidth);
    // A split the user made, as its distance from where the layout puts the
    // source editor by itself: the width formShow gives plus this brings it
    // back in the next run, at any window width.
    int splitOffset(int forrasWidth) const { return forrasWidth - Vez1ElozoMeret; }

    std::uint16_t Vez1ElozoMeret = 0;
};

} // namespace vordex
