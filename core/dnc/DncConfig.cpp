/*
 * Turns the machine sections of an INI file into checked settings, together with a list of error
 * messages. For each machine name given by the caller, its section is parsed, relative folders are
 * resolved against a base folder, and both folders are then tried on the disk. A machine with an
 * error is left out of the result without stopping the others. The folder checks can also be
 * called on their own and answer with an empty string when the folder is usable.
 */
#include "core/dnc/DncConfig.h"

#include "core/platform/FileIo.h"
#include "core/platform/OsError.h"
#include "core/platform/ReplacedFile.h"
#include "core/textio/AsciiText.h"
#include "core/textio/IniFile.h"
#include "core/textio/TextCase.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace vordex {

namespace {

namespace fs = std::filesystem;

// Uses the overload with an error code, so a status that can't be read ends in one of the two
// messages and not in an exception.
std::string folderMissing(const fs::path& folder)
{
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status))
        return "nem létezik: " + pathToUtf8(folder);
    if (!fs::is_directory(status))
        return "nem mappa: " + pathToUtf8(folder);
    return {};
}

std::string machineMessage(std::string_view machine, std::string_view text)
{
    return "A(z) " + std::string(machine) + " gép " + std::string(text);
}

// A folder from its key, or a message in `error`.
std::optional<fs::path> folderOf(const IniFile& ini, const std::string& machine, const char* key,
                                 const fs::path& base, std::string& error)
{
    const std::string value = ini.readString(machine, key, "");
    if (value.empty()) {
        error = machineMessage(machine, std::string("szakaszából hiányzik a ") + key + "= kulcs (mappa).");
        return std::nullopt;
    }
    fs::path folder = pathFromUtf8(value);
    // A relative value hangs below the base: "in" with the base /cfg gives /cfg/in.
    if (folder.is_relative())
        folder = base / folder;
    return folder;
}

// Stops at the first problem and returns false with one message in `error`. `machine` may then be
// half filled, so the caller must drop it.
bool readMachine(const IniFile& ini, const std::string& name, const fs::path& base, DncMachine& machine,
                 std::string& error)
{
    machine.name = name;
    const auto receive = folderOf(ini, name, "Receive", base, error);
    if (!receive)
        return false;
    const auto send = folderOf(ini, name, "Send", base, error);
    if (!send)
        return false;
    machine.receiveFolder = *receive;
    machine.sendFolder = *send;

    const std::string framing = ini.readString(name, "Framing", "");
    // The size is counted in bytes, so an accented letter in UTF-8 is refused as longer than one.
    // A single byte must lie from '!' to '~'; an empty value keeps the default of
    // `machine.framing`.
    if (framing.size() > 1 || (framing.size() == 1 && (framing[0] <= ' ' || framing[0] > '~'))) {
        error = machineMessage(name, "Framing= értéke üres vagy egyetlen látható karakter lehet (például %), nem: "
                                         + framing);
        return false;
    }
    if (!framing.empty())
        machine.framing = framing[0];

    // A missing key leaves the default request pattern, while a key that is present but empty is
    // still handed to `set`, which decides on it.
    if (ini.valueExists(name, "Request")) {
        std::string patternError;
        if (!machine.request.set(ini.readString(name, "Request", ""), &patternError)) {
            error = machineMessage(name, "beállítása hibás. " + patternError);
            return false;
        }
    }

    const std::string delay = ini.readString(name, "RequestDelay", "");
    if (!delay.empty()) {
        long long ms = -1;
        const auto [end, ec] = std::from_chars(delay.data(), delay.data() + delay.size(), ms);
        // The whole value must be a number: "250ms" parses as 250 but `end` stops at the "m", so
        // it is refused. "-5" fails the range test, and a number too large for long long fails
        // through `ec`.
        if (ec != std::errc() || end != delay.data() + delay.size() || ms < 0 || ms > kLongestRequestDelayMs) {
            error = machineMessage(name, "RequestDelay= értéke 0 és " + std::to_string(kLongestRequestDelayMs)
                                             + " közötti egész szám (ezredmásodperc) lehet, nem: " + delay);
            return false;
        }
        machine.requestDelay = std::chrono::milliseconds(ms);
    }

    // A missing key counts as "program"; letter case does not matter.
    const std::string naming = ini.readString(name, "Naming", "program");
    if (equalsIgnoreCase(naming, "program")) {
        machine.naming = ProgramNaming::Program;
    } else if (equalsIgnoreCase(naming, "time")) {
        machine.naming = ProgramNaming::Time;
    } else {
        error = machineMessage(name, "Naming= értéke program vagy time lehet, nem: " + naming);
        return false;
    }

    // The disk is touched only after every key has passed, because this check creates a file in
    // the folder.
    if (const std::string problem = receiveFolderProblem(machine.receiveFolder); !problem.empty()) {
        error = machineMessage(name, "Receive= mappája " + problem);
        return false;
    }
    if (const std::string problem = sendFolderProblem(machine.sendFolder); !problem.empty()) {
        error = machineMessage(name, "Send= mappája " + problem);
        return false;
    }
    return true;
}

} // namespace

std::string receiveFolderProblem(const fs::path& folder)
{
    if (std::string missing = folderMissing(folder); !missing.empty())
        return missing;
    // Only a file actually created there shows that the folder takes one:
    // rights, a read-only medium and ACLs all have their say.
    fs::path temp;
    RemovedOnSignal removal;
    std::FILE* f = createTempBeside(folder / ".vordex-dnc", temp, removal);
    if (!f)
        return "nem írható: " + pathToUtf8(folder) + ": " + osErrorText(osErrorFromErrno(errno));
    std::fclose(f);
    std::error_code ec;
    // A failed removal is ignored: creating the file has already shown that the folder is
    // writable.
    fs::remove(temp, ec);
    return {};
}

std::string sendFolderProblem(const fs::path& folder)
{
    if (std::string missing = folderMissing(folder); !missing.empty())
        return missing;
    std::error_code ec;
    // Opening the listing is the whole test. No entry is looked at, so an empty folder passes.
    fs::directory_iterator listing(folder, ec);
    if (ec)
        return "nem olvasható: " + pathToUtf8(folder) + ": " + osErrorText(osErrorFromErrorCode(ec));
    return {};
}

DncConfig readDncConfig(const IniFile& ini, const std::vector<std::string>& machines, const fs::path& base)
{
    DncConfig config;
    // Each name yields either one machine or one error, in the order of `machines`.
    for (const std::string& name : machines) {
        if (!ini.sectionExists(name)) {
            config.errors.push_back(machineMessage(name, "beállítása hiányzik: a DNC.ini-ben nincs [" + name
                                                             + "] szakasz."));
            continue;
        }
        DncMachine machine;
        std::string error;
        if (readMachine(ini, name, base, machine, error))
            config.machines.push_back(std::move(machine));
        else
            config.errors.push_back(std::move(error));
    }
    // The reverse check: a section that matches no name gives an error but removes no machine.
    // With the names "GEP1" and "GEP2", a section [gep1] is known and [GEP3] is reported.
    for (const std::string& section : ini.sections()) {
        bool known = false;
        for (const std::string& name : machines)
            known = known || equalsIgnoreCase(name, section);
        if (!known)
            config.errors.push_back("A DNC.ini [" + section + "] szakaszának nincs portbeállítása az RS232.ini-ben.");
    }
    return config;
}

DncConfig loadDncConfig(const fs::path& folder, const std::vector<std::string>& machines)
{
    const fs::path file = folder / "DNC.ini";
    const IniFile ini(file);
    // An unreadable file is told apart from a missing one so that the message can carry the
    // reason. Either way the result has no machines and exactly one error.
    if (ini.unreadable())
        return {{}, {"A(z) " + pathToUtf8(file) + " nem olvasható: " + ini.unreadableReason()}};
    if (!ini.existed())
        return {{}, {"A(z) " + pathToUtf8(file) + " nem létezik."}};
    // The folder of the INI file is also the base for its relative folders.
    return readDncConfig(ini, machines, folder);
}

} // namespace vordex
