#pragma once
// Every command of the main window as one row of data: its name, captions,
// keys, hint, its control-panel button and what enables it. The window builds
// its actions, control-panel buttons and their enabling from these rows, and
// its menus from these rows in the order of core/app/MenuLayout.cpp; nothing
// else spells a command.

#include "core/app/AppState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vordex {

// In the order the window creates its actions (and the control panel its
// buttons, side by side and row by row).
enum class CommandId : std::uint8_t {
    // Documents, per side
    AForrasUj, ANCKodUj, AForrasMegnyit, ANCKodMegnyit, AForrasMent, ANCKodMent,
    AForrasMentMaskent, ANCKodMentMaskent, AForrasBezar, ANCKodBezar, AForrasNyomtat, ANCKodNyomtat,
    // File menu: the document of the focused editor
    AFileUj, AFileMegnyit, AFileMent, AFileMentMaskent, AFileBezar, AFileNyomtat,
    Betutipus, NyomtatoBeallit, APanelKiBe, Kilep,
    // Editing in the focused edit field
    EditCut1, EditCopy1, EditPaste1, EditDelete1, EditUndo1, AKeres, AUjraKeres, ASorraUgras, ASzinezes,
    // Source processing and its profiles
    AFeldolgoz, AForrasCodeStringAtir, APolyLine, ACodes,
    // Serial transfer and the NC text tools
    AElkuld, AFogad, ATagol, ANagybetu, APufferTorol, AGepValt, RS232Beallit, Folyamatjelzablak1, ASzerszamozas,
    // The NC program's tool path, in a window of its own
    APalyarajz,
    // The journal of the transfers, in a window of its own
    ADncNaplo,
    // Information windows
    Paramterek1, Fejleszts1, Nevjegy,
    // Buttons of the calculator bar: no action of their own, only enabling
    Forrasba, NCbe,
};

inline constexpr std::size_t CommandCount = std::size_t(CommandId::NCbe) + 1;

// Places besides the menus and the control panel a command appears in, as
// flags. The menus, the menu bar and the editors' pop-up menu list their
// commands in core/app/MenuLayout.cpp; a command with a `button` is on the
// control panel.
enum Place : std::uint16_t {
    OnStatusBar = 1 << 0,    // a click on the status bar runs it
    OnCalculatorBar = 1 << 1,
};

enum class PanelSide : std::uint8_t { Forras, NCKod };

struct PanelButton {
    const char* name;  // "SBFeldolgoz"
    PanelSide side;
    int row;           // 1: the side's own jobs, 2: its document commands
};

// Who decides whether a command is enabled.
enum class Enabling : std::uint8_t {
    Always,     // never disabled
    Rule,       // the row's rule over the application state
    OwnField,   // the platform's edit commands: the focused edit field decides
};

// What a missing printer hides.
enum class WithoutPrinter : std::uint8_t { Shown, HideItem, HideButton };

using EnablingRule = bool (*)(const AppState&);

struct CommandRow {
    CommandId id;
    const char* name;                  // object name of the action
    const char* caption;               // action and button caption
    const char* menuCaption = nullptr; // a different caption in the menu
    const char* key = "";              // owned key, portable text ("Ctrl+Alt+S")
    const char* shownKey = "";         // shown after the menu caption but owned by another command
    const char* hint = "";
    std::uint16_t places = 0;                         // Place flags
    std::optional<PanelButton> button = std::nullopt; // its control-panel button
    bool checkable = false;
    Enabling enabling = Enabling::Always;
    EnablingRule rule = nullptr;       // with Enabling::Rule
    WithoutPrinter withoutPrinter = WithoutPrinter::Shown;
};

std::span<const CommandRow> commandTable();
const CommandRow& command(CommandId id);
// The row of an object name, if any.
const CommandRow* findCommand(std::string_view name);

// Whether the command gets an action of the window (the calculator's
// buttons are its own).
bool hasAction(const CommandRow& row);

using EnablingTable = std::array<bool, CommandCount>;

// The enabled state of every command in the given state. Commands enabled
// by their own field come out enabled: the window leaves them alone.
EnablingTable computeEnabling(const AppState& state);
bool isEnabled(const EnablingTable& table, CommandId id);

} // namespace vordex
