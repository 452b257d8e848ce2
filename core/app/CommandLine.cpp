#include "core/app/CommandLine.h"

#include "core/textio/AsciiText.h"
#include "core/textio/IntParse.h"

namespace vordex {

StartOptions parseCommandLine(const std::vector<std::string>& args,
                              const std::function<void(std::int32_t)>& wait)
{
    StartOptions options;
    if (args.empty() || args.size() % 2 != 0)
        return options;

    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const std::string& key = args[i];
        const std::string& value = args[i + 1];
        if (key.empty())
            continue;
        char k = asciiUpper(key[0]);
        if (k == 'R') {
            options.ParamGepNev = value;
            continue;
        }
        if (k == 'D') {
            // A negative delay gives no wait: start-up never blocks for long by mistake.
            auto ms = parseInt32(value);
            if (!ms)
                ms = parseLeadingInt32(value);
            if (ms && *ms > 0 && wait)
                wait(*ms);
            continue;
        }
        auto number = parseInt32(value);
        if (!number)
            continue;
        switch (k) {
        case 'W': options.width = *number; break;
        case 'H': options.height = *number; break;
        case 'X': options.x = *number; break;
        case 'Y': options.y = *number; break;
        case 'T':
            if (*number >= 0 && *number <= 9)
                options.decimals = *number;
            break;
        case 'F':
            if (*number == 0 || *number == 1)
                options.degrees = *number;
            break;
        case 'N':
            if (*number == 0 || *number == 1)
                options.normalForm = *number;
            break;
        default:
            break;
        }
    }
    return options;
}

} // namespace vordex
