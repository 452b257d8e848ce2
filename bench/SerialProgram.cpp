/*
 * Cuts generated program text at its line ends and converts the lines to port bytes until the
 * requested size is reached.
 */
#include "bench/SerialProgram.h"

#include "bench/NcProgramGenerator.h"
#include "core/serial/TransferJobs.h"

#include <string_view>

namespace vordex::bench {

std::vector<std::string> serialProgram(std::size_t bytes, std::size_t& total)
{
    // The generated lines are about 25 bytes long.
    const std::string text = generateNcProgram(bytes / 20 + 1);
    std::vector<std::string> lines;
    total = 0;
    std::size_t start = 0;
    while (total < bytes && start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(serialBytesOfLine(std::string_view(text).substr(start, end - start)));
        // The extra one is the LF sent after each line: a line of 24 port bytes adds 25.
        total += lines.back().size() + 1;
        start = end + 1;
    }
    return lines;
}

} // namespace vordex::bench
