// tools: the tool window's table of an NC program on standard output.

#include "cli/Commands.h"
#include "cli/StandardOutput.h"

#include "core/textio/DocumentFile.h"
#include "core/tooltables/ToolTables.h"
#include "core/platform/FileIo.h"

#include <filesystem>
#include <iostream>

namespace vordex::cli {

int tools(const ParsedOptions& options)
{
    const std::string file = options.operand();
    std::string name = options.value("--name");
    const bool haveName = options.has("--name");
    const bool all = options.has("--all");

    DocumentFileError error;
    const std::optional<DecodedDocument> document = readDocumentFile(pathFromUtf8(file), &error);
    if (!document) {
        std::cerr << "vordex-cli: " << file << ": " << error.reason << '\n';
        return 2;
    }
    // The name decides the format and gives the table's header lines, as
    // the window's file-name label would: by default the file's full path,
    // as the editor holds it once opened.
    if (!haveName) {
        std::error_code ec;
        const std::filesystem::path full = std::filesystem::absolute(pathFromUtf8(file), ec);
        name = ec ? file : pathToUtf8(full.lexically_normal());
    }
    ToolTables tables;
    const ToolTables::Content content = tables.build(document->text, name);
    std::string out;
    for (const std::string& line : content.lines)
        out += line + '\n';
    if (all && content.kind == ToolFileKind::Siemens)
        for (const std::string& line : tables.allTools())
            out += line + '\n';
    return writeStandardOutput(out) ? 0 : 1;
}

} // namespace vordex::cli
