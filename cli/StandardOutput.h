#pragma once
// The results of calc and process on standard output.

#include <string_view>

namespace vordex::cli {

// Writes `text` to standard output and flushes it. False, after a message
// on standard error, when it could not be written (a full disk, a closed
// pipe): a result that never arrived must not end the command in success.
bool writeStandardOutput(std::string_view text);

} // namespace vordex::cli
