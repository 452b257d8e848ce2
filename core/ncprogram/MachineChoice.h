#pragma once
// The machine kind the backplot was last told for a machine setup, kept in
// Vordex.ini as
//   [Backplot]
//   Gep.<setup>=mill | lathe | lathe-radius
// (the setup named as the serial setups are; "Gep." alone without one).

#include "core/ncprogram/Motion.h"

#include <optional>
#include <string>
#include <string_view>

namespace vordex {
class IniFile;
}

namespace vordex::nc {

inline constexpr const char* kBackplotSection = "Backplot";

// "mill", "lathe", "lathe-radius": also the command line's words.
std::string_view machineKindName(MachineKind kind);
std::optional<MachineKind> machineKindFromName(std::string_view name);

std::optional<MachineKind> readMachineChoice(const IniFile& ini, std::string_view setup);
void writeMachineChoice(IniFile& ini, std::string_view setup, MachineKind kind);

} // namespace vordex::nc
