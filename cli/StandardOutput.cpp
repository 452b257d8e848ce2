#include "cli/StandardOutput.h"

#include <cstdio>
#include <iostream>

namespace vordex::cli {

bool writeStandardOutput(std::string_view text)
{
    std::cout.flush();  // anything written through the stream before goes first
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0 ||
        !std::cout) {
        std::cerr << "vordex-cli: írási hiba a kimeneten\n";
        return false;
    }
    return true;
}

} // namespace vordex::cli
