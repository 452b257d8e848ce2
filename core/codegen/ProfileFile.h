#pragma once
// A profile file (Codes.ini or Seq.ini) as a profile dialog holds it while it
// is open: read once when the dialog opens, every change written to disk at
// once (the whole file, through a temporary file), so the next run of the
// processor sees it. A write that fails is said once per opening; the change
// stays in memory and goes with the next write that succeeds.

#include "core/platform/Dialogs.h"
#include "core/textio/IniFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

inline constexpr const char* kTitleProfileWarning = "Vordex - Figyelem!";

class ProfileFile {
public:
    ProfileFile() = default;
    // `mayWrite` false: the file could not be read at start-up, so it stays
    // as it is for this run even if it reads now.
    ProfileFile(std::filesystem::path file, bool mayWrite, Dialogs& dialogs);

    // The section names sorted without regard to letter case; a name written
    // twice (in any case) once, as the first is the one read.
    std::vector<std::string> names() const;

    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t def) const;

    // Changes kept until commit().
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void eraseSection(std::string_view section);
    // Writes the file when anything changed; false after saying why.
    bool commit();

private:
    IniFile ini_;
    bool mayWrite_ = false;
    bool pending_ = false;
    bool reported_ = false;
    Dialogs* dialogs_ = nullptr;
};

} // namespace vordex
