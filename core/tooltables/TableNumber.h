#pragma once
// Numbers in the cells of the tool and offset tables: three decimals, "."
// as the point whatever the regional settings, right-aligned.

#include <cstddef>
#include <string>

namespace vordex {

// The value with three decimals, padded with spaces on the left to `width`
// characters; a longer text widens the cell. Halves round away from zero on
// the value as written ("2.0005" gives 2.001); a value that rounds to zero
// is "0.000", never "-0.000". A value of more than 18 integer digits keeps
// its shortest exponent form ("1E20"), so no cell grows without bound.
std::string tableNumber(double value, std::size_t width);

} // namespace vordex
