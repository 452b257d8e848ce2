#pragma once
// One move as a line of JSON, as `vordex-cli plot --moves` prints it and the
// golden folders keep it:
//   {"line":12,"move":"rapid","to":[x,y,z]}
//   {"line":13,"move":"feed","to":[x,y,z],"f":200}
//   {"line":14,"move":"arc","dir":"cw","plane":"XY","to":[x,y,z],"center":[i,j,k],"f":200}
//   {"line":20,"move":"tool","t":5}
//   {"line":21,"move":"dwell","s":2}
// A skippable ("/") block adds "skip":true; an arc of more turns "turns":N.
// Numbers are rounded to 6 decimals and written in their shortest form
// ("10", "-2.5", "0.333333"), never "-0".

#include "core/ncprogram/Motion.h"

#include <string>

namespace vordex::nc {

std::string moveJson(const Move& move);

// A coordinate as moveJson writes it.
std::string jsonNumber(double value);

// `value` rounded to `decimals` places, appended in its shortest fixed form
// ("10", "-2.5"), never "-0".
void appendRoundedNumber(std::string& out, double value, int decimals);

} // namespace vordex::nc
