#pragma once
// The extensions Vordex registers for NC programs (packaging/vordex-mime.xml
// lists the same ones), and the entry of the NC open and save dialogs that
// shows them all, whatever the filter in the settings says.

#include <array>
#include <string>
#include <string_view>

namespace vordex {

inline constexpr std::array<std::string_view, 14> kRegisteredNcExtensions{
    ".nc", ".ngc", ".cnc", ".tap", ".mpf", ".spf", ".ptp", ".eia",
    ".vdo", ".nct", ".ncc", ".t50", ".slt", ".mse",
};

// "NC programok (*.nc;*.ngc;...)|*.nc;*.ngc;..."
std::string ncProgramsFilterEntry();

// The settings' filter with that entry put first, so the dialogs open on
// every NC program; a filter that has such an entry already stays as it is.
std::string withNcProgramsEntry(std::string_view filter);

} // namespace vordex
