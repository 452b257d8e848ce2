#pragma once
// The lathe guess of guessMachine (Interpreter.h), and the plain reading it
// must agree with. The plain reading lexes every line of the program; a
// lathe's program has no Y word, so it reads all of it. guessMachine lexes
// only the lines, and of them only the stretch, that can still change the
// guess: a word that counts begins with its letter (Y; G until a G18 has
// been seen; X and Z until one of each has), so a line, or the rest of one,
// without any of those bytes is passed over, found by a walk over the text
// sixteen bytes at a time (ByteFinder.h).

#include "core/ncprogram/Interpreter.h"

#include <string_view>

namespace vordex::nc {

// Every line through the lexer: what guessMachine gives for any text.
MachineKind plainGuessMachine(std::string_view text);

} // namespace vordex::nc
