#pragma once
// The program-wide values that survive a restart, the working directory that
// holds them, and their loading at start-up and saving at exit.
//
// Working directory: found through the registry value InitDir, or created
// under the user's application-data folder on first start. It holds
// Vordex.ini, LastFont.vdi, Filter.txt and the profile and port-setup files.

#include "core/platform/Dialogs.h"
#include "core/platform/Paths.h"
#include "core/textio/PortValues.h"
#include "core/settings/Registry.h"
#include "core/settings/FontRecord.h"
#include "core/settings/RecentFiles.h"
#include "core/settings/WindowGeometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vordex {

class IniFile;

#ifndef VORDEX_DATABASE_URL
#define VORDEX_DATABASE_URL "http://vordex-adatbazis/ab/AB-VordexDir.txt"
#endif

// Filter of the NC open and save dialogs as shipped.
inline constexpr const char* kBuiltInFilter =
    "CNC program (*.vdo;*.nct;*.t50;*.slt;*.mse;*.ncc)|*.vdo;*.nct;*.t50;*.slt;*.mse;*.ncc|"
    "Info (*.txt;*.el;*.rme)|*.txt;*.el;*.rme|Minden állomány (*.*)|*.*";
// The filter the NC open dialog starts with before any settings are read.
inline constexpr const char* kDesignedFilter =
    "CNC program (*.vdo;*.nct;*.t50;*.slt;*.mse;*.ncc)|*.vdo;*.nct;*.t50;*.slt;*.mse;*.ncc|"
    "Minden állomány (*.*)|*.*";
inline constexpr const char* kDefaultAdatBazisURL = VORDEX_DATABASE_URL;
inline constexpr const char* kRegistryKey = "HKEY_CURRENT_USER\\Software\\Vordex";

class Beallitasok {
public:
    struct Environment {
        Dialogs* dialogs = nullptr;
        Registry* registry = nullptr;
        // The user's application-data folder; nothing when it cannot be found.
        std::function<std::optional<std::filesystem::path>()> appData = appDataDir;
        // Where the default Codes.ini, Seq.ini and RS232.ini lie.
        std::filesystem::path programDir = defaultFilesDir();
    };

    explicit Beallitasok(Environment env);

    std::string InitDir;
    std::string SorosBeallNev;
    PortValues Port;
    std::string ForrasDir;
    std::string NCKodDir;
    std::string AdatBazisURL = kDefaultAdatBazisURL;
    std::string CodeFilter = kDesignedFilter;   // filter of the NC open and save dialogs
    bool ControlPanelVisible = true;
    bool FlowControlWindow = false;
    bool SyntaxColouring = true;                // the editors colour their text
    std::int32_t SeqIndex = 0;                  // DXF separator dialog selection
    std::int32_t ParamsIndex = 0;               // code-generation profile dialog selection
    FontRecord Font;                            // font of both editors
    bool FontRestored = false;                  // Font came from LastFont.vdi
    std::optional<WindowGeometry> Window;       // the main window at the last close; nothing before the first
    RecentFiles Recent;                         // for the File menu
    // Settings files of InitDir that are there but could not be read whole at
    // the load (Vordex.ini, RS232.ini, Codes.ini, Seq.ini): none of them is
    // written during the run, so what the user has is not replaced.
    std::vector<std::string> UnreadableFiles;

    // Finds or creates InitDir. False when the program must stop; the
    // messages have been shown.
    bool VordexDirGeneral();
    bool RegistryKialakitasa();
    // Creates one directory level; throws std::filesystem::filesystem_error.
    static void InitDirLetrehozasa(const std::string& dir);
    // Copies source to target when target is missing and source exists.
    static void AllomanyPotlasa(const std::filesystem::path& source, const std::filesystem::path& target);

    // Start-up load. `portBeallit` applies Port under SorosBeallNev and
    // reports success. False when the working directory cannot be had and the
    // program must stop.
    bool BeallitasokBetoltese(const std::string& ParamGepNev, const std::function<bool()>& portBeallit);
    // The save at exit. Failures are silent.
    void BeallitasokMentese();
    // Remembers the NC directory for the current port setup.
    void NCDirMentese(const std::string& dir);

    std::filesystem::path initPath(const char* fileName) const;

    // The status-bar line about UnreadableFiles; empty when every file read.
    std::string unreadableFilesMessage() const;

private:
    void loadPortSetup(const IniFile& vordexIni, const std::string& ParamGepNev);
    void loadFilter(const IniFile& vordexIni);
    bool hasPortSetup() const;
    bool mayWriteVordexIni() const;
    void writeNCDir(IniFile& ini, const std::string& dir) const;

    Environment env_;
};

} // namespace vordex
