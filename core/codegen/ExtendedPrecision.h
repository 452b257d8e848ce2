#pragma once
// The floating type of the rounding products: extended precision with a
// 64-bit mantissa where the compiler has an x87-style long double, plain
// double elsewhere (a wider quad type would round differently, and slowly).

#include <cfloat>

namespace vordex {

#if LDBL_MANT_DIG == 64
using Extended = long double;
#else
using Extended = double;
#endif

} // namespace vordex
