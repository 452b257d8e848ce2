// Syntax colouring of a one-million-line NC program, line by line as the
// editor asks for it, against a plain copy of the same bytes measured in the
// same run (these machines are noisy; the ratio is what to compare).

#include "bench/BestTime.h"
#include "bench/NcProgramGenerator.h"
#include "core/nctext/SyntaxSpans.h"
#include "core/textio/TextLines.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using vordex::bench::bestSeconds;

int main(int argc, char** argv)
{
    const std::size_t lineCount = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const std::string text = vordex::bench::generateNcProgram(lineCount);
    std::vector<std::string_view> lines;  // the editor hands over one line at a time
    lines.reserve(lineCount);
    for (std::string_view line : vordex::TextLines(text))
        lines.push_back(line);
    const double mb = static_cast<double>(text.size()) / 1e6;
    std::printf("program: %zu lines, %.1f MB\n", lines.size(), mb);

    // The floor: every byte of every line looked up in a table once, the
    // least any per-line tokenizer does.
    unsigned char table[256];
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    std::size_t letters = 0;
    const double walk = bestSeconds(5, [&] {
        letters = 0;
        for (std::string_view line : lines) {
            std::size_t n = 0;
            for (char c : line)
                n += table[static_cast<unsigned char>(c)];
            letters += n;
        }
    });

    std::vector<vordex::SyntaxSpan> spans;
    std::size_t total = 0;  // keeps the work from being optimised away, and says how much was found
    auto colour = [&](auto tokenize) {
        return bestSeconds(5, [&] {
            total = 0;
            for (std::string_view line : lines) {
                spans.clear();
                tokenize(line, spans);
                total += spans.size();
            }
        });
    };
    const double ncTime = colour([](std::string_view l, std::vector<vordex::SyntaxSpan>& s) { vordex::ncSyntaxSpans(l, s); });
    const std::size_t ncSpans = total;
    const double sourceTime =
        colour([](std::string_view l, std::vector<vordex::SyntaxSpan>& s) { vordex::sourceSyntaxSpans(l, s); });

    const double perLine = ncTime / static_cast<double>(lines.size());
    std::printf("byte walk (floor)     %8.1f MB/s  (%.3f s; %zu letters)\n", mb / walk, walk, letters);
    std::printf("NC colouring          %8.1f MB/s  (%.3f s, %.1fx the floor; %.0f ns a line, %zu spans)\n",
                mb / ncTime, ncTime, ncTime / walk, perLine * 1e9, ncSpans);
    std::printf("source colouring      %8.1f MB/s  (%.3f s, %.1fx the floor)\n", mb / sourceTime, sourceTime,
                sourceTime / walk);
    std::printf("a screen of 100 lines %8.1f us\n", perLine * 100 * 1e6);
    return 0;
}
