/*
 * Checks which command a word starting with "^" selects, including shortened, lower-case and
 * unknown words.
 */
#include "core/nctext/SourceCommand.h"

#include <gtest/gtest.h>

using namespace vordex;

// A command word is found in "^CODE^KONTUR^ZMAG"; where it is first found decides.
TEST(SourceCommand, WordsAsTheProcessorReadsThem)
{
    // "^Z" is first found at offset 12, where ZMAG begins, while "^" alone is found at 0 and gives
    // Code. "E^K" is found too, but not where a command begins.
    const struct {
        const char* word;
        SourceCommand command;
    } cases[] = {
        {"^CODE", SourceCommand::Code},       {"^KONTUR", SourceCommand::Kontur}, {"^ZMAG", SourceCommand::ZMag},
        {"^code", SourceCommand::Code},       {"^C", SourceCommand::Code},        {"^KON", SourceCommand::Kontur},
        {"^Z", SourceCommand::ZMag},          {"^", SourceCommand::Code},         {"^CODE^K", SourceCommand::Code},
        {"^KONTUR^ZM", SourceCommand::Kontur}, {"E^K", SourceCommand::Unknown},   {"^G55", SourceCommand::Unknown},
        {"^CODEX", SourceCommand::Unknown},   {"^CODE^KONTUR^ZMAG^", SourceCommand::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sourceCommand(c.word), c.command) << c.word;
}
