// format, upper, dollar: the NC text tools on a file, result on stdout in the
// encoding the file was read in.

#include "cli/Commands.h"

#include "core/textio/DocumentCodec.h"
#include "core/nctext/Tagolas.h"
#include "core/platform/FileIo.h"

#include <cstdio>
#include <iostream>

namespace vordex::cli {
namespace {

int usage(const std::string& command)
{
    std::cerr << "Használat: vordex-cli " << command << " ÁLLOMÁNY" << (command == "format" ? " [--name NÉV]" : "")
              << '\n';
    return 2;
}

} // namespace

int textTool(const std::string& command, const std::vector<std::string>& args)
{
    std::string file;
    std::string name;
    bool haveName = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (command == "format" && args[i] == "--name") {
            if (i + 1 >= args.size())
                return usage(command);
            name = args[++i];
            haveName = true;
        } else if (file.empty() && !args[i].empty() && args[i] != "--name") {
            file = args[i];
        } else {
            return usage(command);
        }
    }
    if (file.empty())
        return usage(command);

    std::string error;
    auto bytes = readWholeFile(pathFromUtf8(file), &error);
    if (!bytes) {
        std::cerr << "vordex-cli: " << file << ": " << error << '\n';
        return 2;
    }
    DecodeResult decoded = decodeDocument(*bytes);
    if (!decoded.document) {
        std::cerr << "vordex-cli: " << file << ": " << decodeErrorText(decoded.error) << '\n';
        return 2;
    }
    std::string& text = decoded.document->text;
    if (command == "format") {
        if (SiemensProgram(haveName ? name : file, text))
            NagyBetu(text);
        else
            text = SorokTagolasa(text);
    } else if (command == "upper") {
        NagyBetu(text);
    } else {
        DollarCsere(text);
    }

    std::string out = encodeDocument(text, decoded.document->encoding);
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::cerr << "vordex-cli: írási hiba a kimeneten\n";
        return 1;
    }
    return 0;
}

} // namespace vordex::cli
