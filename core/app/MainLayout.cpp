/*
 * Each call leaves a panel width in Vez1ElozoMeret for the next resize.
 */
#include "core/app/MainLayout.h"

namespace vordex {

int MainLayout::formShow(int outerWidth)
{
    int half = outerWidth / 2 - 4;
    Vez1ElozoMeret = static_cast<std::uint16_t>(half);
    return half;
}

MainLayout::Widths MainLayout::atmeretezes(int outerWidth, int forrasWidth)
{
    Widths w;
    w.vezerles1 = outerWidth / 2 - 4;
    w.panel2 = outerWidth - Panel0Width - Panel1Width - Panel3Width;
    w.forras = forrasWidth + w.vezerles1 - Vez1ElozoMeret - 2;
    // Less the same 2 as forras, so repeating a layout at one width moves nothing.
    Vez1ElozoMeret = static_cast<std::uint16_t>(w.vezerles1 - 2);
    return w;
}

} // namespace vordex
