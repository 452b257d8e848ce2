#pragma once
// The tool window's content for an NC document, whatever its format: the
// NCT offset table for ".nct", the Siemens tool and frame tables for ".spi"
// and ".ini", the note for any other extension. The window and
// `vordex-cli tools` show exactly these lines.

#include "core/tooltables/SiemensTools.h"
#include "core/tooltables/ToolFileKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace vordex {

class ToolTables {
public:
    struct Content {
        ToolFileKind kind = ToolFileKind::Other;
        std::vector<std::string> lines;  // UTF-8, without line ends
    };

    // Builds the content from the NC editor's text (UTF-8, lines separated
    // by '\n') and the document's file name as the window shows it.
    Content build(std::string_view text, std::string_view fileName);
    // The list of all tools of the last Siemens build, sorted by name;
    // empty after any other build.
    std::vector<std::string> allTools() const;

private:
    SiemensStore siemens_;
    bool siemensBuilt_ = false;
};

} // namespace vordex
