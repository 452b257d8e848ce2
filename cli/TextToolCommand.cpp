// format, upper, dollar: the NC text tools on a file, result on stdout in the
// encoding the file was read in.

#include "cli/Commands.h"

#include "core/textio/DocumentCodec.h"
#include "core/textio/DocumentFile.h"
#include "core/nctext/Tagolas.h"
#include "core/platform/FileIo.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace vordex::cli {

int textTool(const std::string& command, const ParsedOptions& options)
{
    const std::string file = options.operand();
    const bool haveName = options.has("--name");
    const std::string name = options.value("--name");

    // First pass: the whole file is checked (and, for format, the Siemens
    // test read) before anything is written, so a bad file gives a message
    // and no output. Second pass: each line rewritten and written. Both hold
    // one line at a time.
    const std::filesystem::path path = pathFromUtf8(file);
    const bool spacing = command == "format";
    bool siemens = spacing && SiemensNev(haveName ? name : file);
    std::size_t lines = 0;
    bool firstEmpty = false;
    TextEncoding encoding = TextEncoding::Ansi;
    DocumentFileError error;
    const bool read = readDocumentLines(
        path,
        [&](std::string_view line, TextEncoding) {
            if (lines++ == 0)
                firstEmpty = line.empty();
            if (spacing && !siemens)
                siemens = SiemensSor(line);
            return true;
        },
        &encoding, &error);
    if (!read) {
        std::cerr << "vordex-cli: " << file << ": " << error.reason << '\n';
        return 2;
    }

    std::string out(encodingMark(encoding));
    std::string line;
    bool written = true;
    auto flush = [&] {
        written = written && std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
        out.clear();
        return written;
    };
    // A file of one empty line is an empty text: the mark alone.
    const bool wholeLines = !(lines == 1 && firstEmpty);
    const bool reread = !wholeLines || readDocumentLines(
        path,
        [&](std::string_view text, TextEncoding) {
            line.clear();
            if (spacing && !siemens) {
                SorTagolasa(text, line);
            } else {
                line.assign(text);
                if (command == "dollar")
                    DollarCsere(line);
                else
                    NagyBetu(line);
            }
            line.append("\r\n");
            appendEncoded(out, line, encoding);
            return out.size() < 65536 || flush();
        },
        nullptr, &error);
    if (!reread) {
        // The file changed between the two readings.
        std::cerr << "vordex-cli: " << file << ": " << error.reason << '\n';
        return 2;
    }
    if (!flush() || std::fflush(stdout) != 0) {
        std::cerr << "vordex-cli: írási hiba a kimeneten\n";
        return 1;
    }
    return 0;
}

} // namespace vordex::cli
