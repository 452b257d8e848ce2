#pragma once
// The radius of a polyline arc from its chord c and bulge b:
//
//     r = (c / 2) / sin(theta / 2),  theta = 4 atan |b|  (the included angle)
//
// which is c (1 + b^2) / (4 |b|) in exact arithmetic. The blocks write the
// radius rounded to a number of decimals, so wherever the two forms round
// alike the division serves, and the two library calls are kept for the
// values near a rounding step, where only the formula itself is sure to
// give the digits it gives.

namespace vordex {

// The radius by the formula, and whether theta is over a half circle
// (theta > pi, as worked out in double).
double arcRadiusByAngle(double c, double t, bool& overHalf);

// The radius of chord c and bulge magnitude t = |b| when it is written with
// `decimals` decimals (0 to 6; factor 1) exactly as the formula's radius
// would be, and whether theta is over a half circle; false when that is not
// sure (a value near a rounding step, a bulge near 1 or out of the usual
// range, a chord of no length), which leaves it to arcRadiusByAngle.
bool arcRadiusToWrite(double c, double t, int decimals, double& r, bool& overHalf);

} // namespace vordex
