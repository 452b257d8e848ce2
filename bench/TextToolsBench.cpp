// Word spacing of a one-million-line NC program in the core, against a plain
// copy of the same bytes measured in the same run (these machines are noisy;
// the ratio is what to compare between runs).

#include "bench/BestTime.h"
#include "bench/NcProgramGenerator.h"
#include "core/textio/Cp1250Lines.h"
#include "core/textio/DocumentCodec.h"
#include "core/nctext/Tagolas.h"

#include <cstdio>
#include <cstring>
#include <string>

using vordex::bench::bestSeconds;

int main(int argc, char** argv)
{
    std::size_t lines = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const std::string text = vordex::bench::generateNcProgram(lines);
    const double mb = static_cast<double>(text.size()) / 1e6;
    std::printf("program: %zu lines, %.1f MB\n", lines, mb);

    std::string sink;
    double copy = bestSeconds(5, [&] { sink = text; sink[0] ^= 1; });
    double spacing = bestSeconds(5, [&] { sink = vordex::SorokTagolasa(text); });
    std::size_t spacedSize = sink.size();
    double upper = bestSeconds(5, [&] { sink = text; vordex::NagyBetu(sink); });
    std::string bytes;
    double encode = bestSeconds(3, [&] { bytes = vordex::encodeDocument(text, vordex::TextEncoding::Ansi); });
    double decode = bestSeconds(3, [&] { sink = vordex::decodeDocument(bytes).document->text; });
    // The check before F5: the whole text when every character has its byte,
    // the lines counted when the last line has one that does not.
    std::size_t found = 0;
    double outside = bestSeconds(5, [&] { found += vordex::firstLineOutsideCp1250(text) ? 1 : 0; });
    std::string lastLineOutside = text + "\n(\xE2\x9C\x93)";
    double outsideLast = bestSeconds(5, [&] { found += vordex::firstLineOutsideCp1250(lastLineOutside)->number; });

    std::printf("copy (floor)          %8.1f MB/s\n", mb / copy);
    std::printf("word spacing (F8)     %8.1f MB/s  (%.3f s, %.1fx the copy; output %.1f MB)\n", mb / spacing,
                spacing, spacing / copy, spacedSize / 1e6);
    std::printf("upper-casing (F9)     %8.1f MB/s\n", mb / upper);
    std::printf("encode to file bytes  %8.1f MB/s\n", mb / encode);
    std::printf("decode file bytes     %8.1f MB/s\n", mb / decode);
    std::printf("code page check (F5)  %8.1f MB/s  (%.3f s, %.1fx the copy)\n", mb / outside, outside, outside / copy);
    std::printf("  last line named     %8.1f MB/s  (%.3f s; %zu found in all runs)\n", mb / outsideLast, outsideLast,
                found);
    return 0;
}
