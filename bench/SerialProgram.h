#pragma once
// The benchmark NC program as a send job takes it: lines of port bytes.

#include <cstddef>
#include <string>
#include <vector>

namespace vordex::bench {

// Lines of generateNcProgram() holding at least `bytes` bytes when each goes
// out with its LF; `total` gets the exact count.
std::vector<std::string> serialProgram(std::size_t bytes, std::size_t& total);

} // namespace vordex::bench
