/*
 * Sends a document to the reader its extension selects and returns the finished lines. The Siemens
 * store outlives the call, so allTools can list its tools later.
 */
#include "core/tooltables/ToolTables.h"

#include "core/tooltables/NctTable.h"
#include "core/tooltables/SiemensTable.h"

namespace vordex {

ToolTables::Content ToolTables::build(std::string_view text, std::string_view fileName)
{
    Content content;
    content.kind = toolFileKind(fileName);
    // Set on every build, because siemens_ keeps its old tools when another kind follows; allTools
    // would otherwise list them.
    siemensBuilt_ = content.kind == ToolFileKind::Siemens;
    switch (content.kind) {
    case ToolFileKind::Nct:
        content.lines = NCTFeldolgoz(text);
        break;
    case ToolFileKind::Siemens:
        content.lines = SiemensFeldolgoz(siemens_, text, fileName);
        break;
    case ToolFileKind::Other:
        content.lines = otherFileNote();
        break;
    }
    return content;
}

std::vector<std::string> ToolTables::allTools() const
{
    return siemensBuilt_ ? OsszesSzerszam(siemens_) : std::vector<std::string>();
}

} // namespace vordex
