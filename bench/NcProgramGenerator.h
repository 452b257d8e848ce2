#pragma once
// A large, realistic NC program for benchmarks: mixed G-code written with and
// without spaces, comments and # variables. Deterministic for a given size.

#include <cstddef>
#include <string>

namespace vordex::bench {

// `lines` lines separated by '\n' (no line end after the last).
std::string generateNcProgram(std::size_t lines);

} // namespace vordex::bench
