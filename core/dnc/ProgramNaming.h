#pragma once
// The file name a received program is saved under, from its own text: an
// ISO program's first program number (O1234 or :1234) as O1234.nc, a Siemens
// program's %_N_TENGELY_MPF (or _SPF) header as TENGELY.MPF, otherwise the
// machine's name and the time of the reception, MACHINE-YYYYMMDD-HHMMSS.nc.
//
// A name is a single file name and nothing else: only letters, digits and
// the underscore come from the program's text, a Windows device name (CON,
// NUL, COM1...) or a name over 64 characters is not taken, and the machine's
// name loses the characters a file name may not hold. Such a program gets
// the machine-time name instead.

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace vordex {

// Naming= of DNC.ini.
enum class ProgramNaming { Program, Time };

struct ReceivedName {
    std::string program;  // O1234 or TENGELY_MPF as the program calls itself; empty for a machine-time name
    std::string file;     // O1234.nc, TENGELY.MPF, MARO1-20270103-142233.nc
};

// The longest program name taken from a program's text.
inline constexpr std::size_t kLongestProgramName = 64;

// The name by the rules above. Program numbers are looked for outside
// comments (between parentheses, and after ';' to the end of the line); a
// line that starts with %_N_ is a Siemens header and is not searched for
// one. The first line that gives a name decides. `localTime` is the
// reception's time for the machine-time name.
ReceivedName receivedProgramName(std::string_view text, std::string_view machine, const std::tm& localTime,
                                 ProgramNaming naming = ProgramNaming::Program);

// MACHINE-YYYYMMDD-HHMMSS.nc, with the machine's name made safe.
std::string machineTimeFileName(std::string_view machine, const std::tm& localTime);

// The machine's name as part of a file name: letters, digits, '-' and '_'
// kept (and any letter outside ASCII, when the name is valid UTF-8), other
// characters as '_', at most 64 bytes; "gep" when nothing is left.
std::string safeMachineName(std::string_view machine);

// A Windows device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9), letter case
// ignored: such a file name, with any extension, opens the device there.
bool isWindowsDeviceName(std::string_view baseName);

// A name that stays in the folder it is given: not empty, not "." or "..",
// without a slash, a backslash, a drive colon or a NUL, and not absolute.
bool isPlainFileName(std::string_view name);

// The n-th name beside a taken one: O1234.nc -> O1234-1.nc, TENGELY.MPF ->
// TENGELY-2.MPF (the number goes before the extension).
std::string numberedFileName(std::string_view file, unsigned n);

} // namespace vordex
