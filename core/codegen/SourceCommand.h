#pragma once
// The command words of the source language. A command word is found as a
// substring of "^CODE^KONTUR^ZMAG", so any leading part of a name ("^C",
// "^KON") counts as that command, and so does a run such as "^CODE^K".

#include "core/textio/AsciiText.h"

#include <string_view>

namespace vordex {

enum class SourceCommand : unsigned char { Code, Kontur, ZMag, Unknown };

// The command a trimmed command word stands for; a-z count as A-Z.
constexpr SourceCommand sourceCommand(std::string_view word)
{
    constexpr std::string_view commands = "^CODE^KONTUR^ZMAG";
    if (word.size() > commands.size())
        return SourceCommand::Unknown;
    for (std::size_t at = 0; at + word.size() <= commands.size(); ++at) {
        std::size_t k = 0;
        while (k < word.size() && asciiUpper(word[k]) == commands[at + k])
            ++k;
        if (k < word.size())
            continue;
        switch (at) {  // the first place it is found decides, as a substring search does
        case 0: return SourceCommand::Code;
        case 5: return SourceCommand::Kontur;
        case 12: return SourceCommand::ZMag;
        default: return SourceCommand::Unknown;
        }
    }
    return SourceCommand::Unknown;
}

} // namespace vordex
