#pragma once
// RS232.ini: the port setups, one section per machine with the keys Name,
// Init and LastChar, and IdleMs where a setup has its own idle time. The file is read once; every change is written at once
// (whole, through a temporary file), and never when the file could not be
// read or the caller has to leave it alone for this run.

#include "core/textio/PortValues.h"
#include "core/textio/IniFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

class RS232Ini {
public:
    // `mayWrite` false: the file stays as it is even if it reads now (it
    // could not be read at start-up, so the program holds its defaults).
    explicit RS232Ini(std::filesystem::path file, bool mayWrite = true);

    // The setup names as the machine list shows them: sorted without regard
    // to letter case, a name written twice (in any case) once.
    std::vector<std::string> names() const;
    // Letter case ignored.
    bool exists(std::string_view name) const;
    // A setup with the defaults for missing keys; the end character is the
    // low byte of LastChar.
    PortValues load(std::string_view name) const;
    // The setup's IdleMs: the milliseconds without a byte that end a
    // reception, 1 to 600000; nullopt when missing or unreadable (the
    // default of the device then holds). Kept as it is by save().
    std::optional<std::uint32_t> idleMs(std::string_view name) const;

    // Each write saves the file; false with error() when it could not.
    bool save(std::string_view name, const PortValues& values);
    bool erase(std::string_view name);
    // Why the last write failed, as a line for the user.
    const std::string& error() const { return error_; }

private:
    bool write();

    IniFile ini_;
    bool mayWrite_;
    std::string error_;
};

} // namespace vordex
