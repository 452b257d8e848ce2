#include "core/tooltables/TableNumber.h"

#include "core/calc/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vordex {

std::string tableNumber(double value, std::size_t width)
{
    constexpr std::size_t kDecimals = 3;
    // Not finite: no reader stores such a value.
    const std::string number = std::isfinite(value) ? fixedText(value, static_cast<int>(kDecimals)) : std::string(1, '0');
    // fixedText drops trailing zeros and a bare point; the table shows all
    // three places (the exponent form stays as it is).
    std::size_t point = 0;
    std::size_t zeros = 0;
    if (number.find('E') == std::string::npos) {
        const std::size_t at = number.find('.');
        point = at == std::string::npos ? 1 : 0;
        zeros = kDecimals - (at == std::string::npos ? 0 : number.size() - at - 1);
    }
    const std::size_t length = number.size() + point + zeros;
    std::string cell;
    cell.reserve(std::max(width, length));
    if (length < width)
        cell.append(width - length, ' ');
    cell.append(number);
    cell.append(point, '.');
    cell.append(zeros, '0');
    return cell;
}

} // namespace vordex
