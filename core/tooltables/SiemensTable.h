#pragma once
// The Siemens tool and frame table as the tool window shows it, and the list
// of all stored tools that can be appended below it.

#include "core/tooltables/SiemensTools.h"

#include <string>
#include <string_view>
#include <vector>

namespace vordex {

// Clears the store (SzerszamokTorlese), reads the editor's text (UTF-8,
// lines separated by '\n') into it and returns the table's lines: title,
// folder and name of `fileName` (the NC document's file name as the main
// window shows it), the "Hibás sor : " reports, the turret rows and the
// frames. The store keeps the tools for OsszesSzerszam.
std::vector<std::string> SiemensFeldolgoz(SiemensStore& store, std::string_view text, std::string_view fileName);

// The lines the all-tools button appends below the table: every tool with an
// existing cutting edge, ordered by name (character codes, equal names by
// tool number), each marked with the first turret position holding it.
std::vector<std::string> OsszesSzerszam(const SiemensStore& store);

} // namespace vordex
