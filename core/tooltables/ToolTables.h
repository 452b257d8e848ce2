#pragma once
// The tool window's content for an NC document, whatever its format: the
// NCT offset table for ".nct", the Siemens tool and frame tables for ".spi"
// and ".ini", a short note for any other extension. The window and
// `vordex-cli tools` show exactly these lines.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

enum class ToolFileKind { Nct, Siemens, Other };

// By the extension of the document's name, in any case.
ToolFileKind toolFileKind(std::string_view fileName);

class ToolTables {
public:
    ToolTables();
    ~ToolTables();
    ToolTables(const ToolTables&) = delete;
    ToolTables& operator=(const ToolTables&) = delete;

    struct Content {
        ToolFileKind kind = ToolFileKind::Other;
        std::vector<std::string> lines;  // UTF-8, without line ends
        double widthFactor = 0.69;       // of the main window's width
        static constexpr double heightFactor = 0.89;
    };

    // Builds the content from the NC editor's text (UTF-8, lines separated
    // by '\n') and the document's file name as the window shows it.
    Content build(std::string_view text, std::string_view fileName);
    // The list of all tools of the last Siemens build, sorted by name;
    // empty after any other build.
    std::vector<std::string> allTools() const;

private:
    struct Siemens;
    std::unique_ptr<Siemens> siemens_;
};

} // namespace vordex
