#pragma once
// DNC.ini: what the DNC server does for each machine, one section per port
// setup name of RS232.ini (letter case ignored), written by hand:
//
//   [MARO1]
//   Receive=D:\NC\be          folder the received programs go to (must be writable)
//   Send=D:\NC\ki             folder the control may request programs from (must be readable)
//   Framing=%                 empty: the setup's end character or the idle time ends a
//                             program; one character: a program starts at its first
//                             and ends at its second occurrence
//   Request=\((?:REQ|GET) ([A-Za-z0-9_.]+)\)   the request pattern (RequestPattern.h)
//   RequestDelay=2000         milliseconds before a request is answered
//   Naming=program            program: by the program's own name; time: machine and time
//
// Receive and Send are required; relative folders are taken from the folder
// DNC.ini was read from. A machine whose section is missing or wrong is
// refused with a message of its own, and the others still run; a section
// without a port setup of its name is reported too.

#include "core/dnc/ProgramNaming.h"
#include "core/dnc/RequestPattern.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

class IniFile;

struct DncMachine {
    std::string name;  // the port setup's name as RS232.ini writes it
    std::filesystem::path receiveFolder;
    std::filesystem::path sendFolder;
    std::optional<char> framing;
    RequestPattern request;
    std::chrono::milliseconds requestDelay{2000};
    ProgramNaming naming = ProgramNaming::Program;
};

struct DncConfig {
    std::vector<DncMachine> machines;  // the machines that can run, in the order given
    std::vector<std::string> errors;   // one message per refused machine or stray section
};

// The longest RequestDelay= taken: an hour.
inline constexpr long long kLongestRequestDelayMs = 3600000;

// The configuration of `machines` (the setup names of RS232.ini) from an
// ini file already read; relative folders are taken from `base`. The
// folders are checked on the disk here.
DncConfig readDncConfig(const IniFile& ini, const std::vector<std::string>& machines,
                        const std::filesystem::path& base);

// DNC.ini from `folder`: a file that is missing or cannot be read is one
// error and no machine.
DncConfig loadDncConfig(const std::filesystem::path& folder, const std::vector<std::string>& machines);

// Why the folder cannot take received programs (missing, not a folder, not
// writable), as the end of a message; empty when it can.
std::string receiveFolderProblem(const std::filesystem::path& folder);
// Why programs cannot be read from the folder; empty when they can.
std::string sendFolderProblem(const std::filesystem::path& folder);

} // namespace vordex
