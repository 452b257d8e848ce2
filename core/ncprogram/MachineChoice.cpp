/*
 * Turns a machine kind into its word and back, and keeps that word in the ini file under a key
 * made from the setup name.
 */
#include "core/ncprogram/MachineChoice.h"

#include "core/textio/IniFile.h"

namespace vordex::nc {
namespace {

std::string keyOf(std::string_view setup) { return "Gep." + std::string(setup); }

} // namespace

std::string_view machineKindName(MachineKind kind)
{
    switch (kind) {
    case MachineKind::LatheDiameter: return "lathe";
    case MachineKind::LatheRadius: return "lathe-radius";
    case MachineKind::Mill: break;
    }
    return "mill";
}

// Compares against machineKindName(), so both directions share one set of words. A new kind must
// be added to this list too, or its word is written but never read back.
std::optional<MachineKind> machineKindFromName(std::string_view name)
{
    for (MachineKind kind : {MachineKind::Mill, MachineKind::LatheDiameter, MachineKind::LatheRadius})
        if (machineKindName(kind) == name)
            return kind;
    return std::nullopt;
}

std::optional<MachineKind> readMachineChoice(const IniFile& ini, std::string_view setup)
{
    return machineKindFromName(ini.readString(kBackplotSection, keyOf(setup), ""));
}

void writeMachineChoice(IniFile& ini, std::string_view setup, MachineKind kind)
{
    ini.writeString(kBackplotSection, keyOf(setup), machineKindName(kind));
}

} // namespace vordex::nc
