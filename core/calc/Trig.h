#pragma once
// Sine and cosine of an angle in radians, the same to the last bit on every
// system the calculator runs on: near the multiples of 90° a result is tiny
// and every bit of the argument's reduction shows in it (TAN90 divides by
// one). Each OS has its own source file.

namespace vordex {

double calcSin(double radians);
double calcCos(double radians);

} // namespace vordex
