#pragma once
// The words of the source language that the processor looks up in fixed
// texts. A command word is found as a substring of "^CODE^KONTUR^ZMAG", so
// any leading part of a name ("^C", "^KON") counts as that command, and so
// does a run such as "^CODE^K". The first four characters of a contour's
// positioning text are found the same way in "^G51^G52^G53^G54^G55".

#include "core/textio/AsciiText.h"

#include <string_view>

namespace vordex {

inline constexpr std::string_view kSourceCommands = "^CODE^KONTUR^ZMAG";
inline constexpr std::string_view kPositionings = "^G51^G52^G53^G54^G55";

// Where `word` is first found in `capitals` (a text in capitals), a-z in
// `word` counting as A-Z; npos when nowhere.
constexpr std::size_t findIgnoringCase(std::string_view capitals, std::string_view word)
{
    for (std::size_t at = 0; at + word.size() <= capitals.size(); ++at) {
        std::size_t k = 0;
        while (k < word.size() && asciiUpper(word[k]) == capitals[at + k])
            ++k;
        if (k == word.size())
            return at;
    }
    return std::string_view::npos;
}

enum class SourceCommand : unsigned char { Code, Kontur, ZMag, Unknown };

// The command a trimmed command word stands for.
constexpr SourceCommand sourceCommand(std::string_view word)
{
    switch (findIgnoringCase(kSourceCommands, word)) {
    case 0: return SourceCommand::Code;
    case 5: return SourceCommand::Kontur;
    case 12: return SourceCommand::ZMag;
    default: return SourceCommand::Unknown;
    }
}

} // namespace vordex
