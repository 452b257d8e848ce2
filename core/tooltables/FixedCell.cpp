#include "core/tooltables/FixedCell.h"

#include "core/textio/NumberText.h"

#include <cmath>

namespace vordex {

std::string fixedCell(double value, int width, int decimals)
{
    // fixedText drops trailing zeros and a bare point; put them back.
    // Not finite gives "0": the readers never store such a value.
    std::string text = std::isfinite(value) ? fixedText(value, decimals) : std::string(1, '0');
    if (decimals > 0 && text.find('E') == std::string::npos) {
        std::size_t point = text.find('.');
        if (point == std::string::npos) {
            point = text.size();
            text += '.';
        }
        const std::size_t have = text.size() - point - 1;
        text.append(static_cast<std::size_t>(decimals) - have, '0');
    }
    const std::size_t cell = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (text.size() >= cell)
        return text;
    return std::string(cell - text.size(), ' ') + text;
}

} // namespace vordex
