#include "core/calc/Trig.h"

#include <cmath>

namespace vordex {

// The C library reduces the argument exactly and rounds the result
// correctly.
double calcSin(double radians) { return std::sin(radians); }
double calcCos(double radians) { return std::cos(radians); }

} // namespace vordex
