// Arbitrary text as an NC document in the tool window: the NCT and the
// Siemens readers and tables, and the all-tools list, take it without a
// crash, a hang or a sanitizer report; any other name gives the note.

#include "core/textio/DocumentCodec.h"
#include "core/tooltables/ToolTables.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // As the editor would hold it: decoded, lines separated by '\n'.
    const vordex::DecodeResult decoded =
        vordex::decodeDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.document)
        return 0;
    const std::string& text = decoded.document->text;
    vordex::ToolTables tables;
    for (const char* name : {"D:\\CNC\\a.nct", "/munka/b.spi", "c.ini", "d.txt"}) {
        const vordex::ToolTables::Content content = tables.build(text, name);
        if (content.lines.empty() && content.kind == vordex::ToolFileKind::Other)
            std::abort();
        (void)tables.allTools();
    }
    return 0;
}
