#pragma once
// Which table the tool window builds for a document, chosen by the
// extension of its file name, and the note it shows for other files.

#include <string>
#include <string_view>
#include <vector>

namespace vordex {

enum class ToolFileKind {
    Nct,      // ".nct": an NCT control's offset program
    Siemens,  // ".spi" or ".ini": a Siemens tool and frame file
    Other,    // anything else: only the note
};

// By the extension of the name as the main window shows it, in any case;
// a name without an extension (also a dot only in a folder name) is Other.
ToolFileKind toolFileKind(std::string_view fileName);

// The five lines shown instead of a table for any other file.
std::vector<std::string> otherFileNote();

} // namespace vordex
