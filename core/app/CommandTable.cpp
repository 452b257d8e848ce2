/*
 * Holds the main window's commands as a constant table and works out which of them are enabled for
 * a given application state. Small predicates over the state are stored in the rows as function
 * pointers, put there by builder functions while the table is filled. computeEnabling runs the
 * stored predicates and returns one flag per command, which isEnabled reads back by id. The table
 * is indexed by command id, so its rows must stand in the order of the enum. No state is kept
 * between calls: the flags depend only on the state passed in.
 */
#include "core/app/CommandTable.h"

#include <algorithm>

namespace vordex {
namespace {

using C = CommandId;
using W = WithoutPrinter;

// The rules, from the documents' states: a side's commands need its
// document open, saving also a change and a name; the tool tables and
// sending need an NC program that is more than a fresh empty one.
bool forrasOpen(const AppState& s) { return s.forras.open; }
bool ncOpen(const AppState& s) { return s.nc.open; }
// An untitled document fails even when changed, because it has no file to be written to: open,
// changed and untitled gives false here and true in canSaveOrName.
bool canSave(const DocumentFacts& d) { return d.open && d.changed && !d.untitled; }
bool forrasMent(const AppState& s) { return canSave(s.forras); }
bool ncMent(const AppState& s) { return canSave(s.nc); }
// A new program is open with hasContent false, so the tool table, the tool path and sending stay
// disabled until it is edited or a file is loaded.
bool ncHasProgram(const AppState& s) { return s.nc.open && s.nc.hasContent; }
// Both halves are needed: with a program loaded but the port closed AElkuld is off, while
// ASzerszamozas, which uses ncHasProgram alone, is on.
bool canSend(const AppState& s) { return ncHasProgram(s) && s.portOpen; }
bool portOpen(const AppState& s) { return s.portOpen; }
// Switching machines needs a second port setup to switch to.
bool canSwitchMachine(const AppState& s) { return s.machineSetups >= 2; }
// Ignores the focus: searching and jumping to a line are enabled as soon as either side has a
// document, even when the focused editor has none.
bool anyOpen(const AppState& s) { return s.forras.open || s.nc.open; }

// The File menu's document items act on the focused editor's document and
// follow that side's own command.
bool forFocused(const AppState& s, EnablingRule forras, EnablingRule nc)
{
    // Only the rule of the focused side is called. With FocusedEditor::None both halves are false,
    // so the items using this are off even if both documents are open.
    return (s.focus == FocusedEditor::Forras && forras(s)) || (s.focus == FocusedEditor::NCKod && nc(s));
}
// Ctrl+S also names an untitled document (a new or a received program),
// which the side's own Ment cannot.
bool canSaveOrName(const DocumentFacts& d) { return canSave(d) || (d.open && d.untitled); }
bool forrasMentOrName(const AppState& s) { return canSaveOrName(s.forras); }
bool ncMentOrName(const AppState& s) { return canSaveOrName(s.nc); }
// With the focus on the NC side and an untitled, unchanged program open this gives true, though
// ncMent gives false for the same state.
bool fileMent(const AppState& s) { return forFocused(s, forrasMentOrName, ncMentOrName); }
bool fileOpenDocument(const AppState& s) { return forFocused(s, forrasOpen, ncOpen); }

constexpr PanelButton forrasButton(const char* name, int row) { return {name, PanelSide::Forras, row}; }
constexpr PanelButton ncButton(const char* name, int row) { return {name, PanelSide::NCKod, row}; }

// Takes the row by value and returns the changed copy, so the builders nest: ANCKodNyomtat goes
// through rule and then hiddenWithoutPrinter, which set different fields.
constexpr CommandRow rule(CommandRow row, EnablingRule r)
{
    // The kind and the function are set together, since computeEnabling calls row.rule for exactly
    // the rows marked Rule; one marked without a function would make it call a null pointer.
    row.enabling = Enabling::Rule;
    row.rule = r;
    return row;
}

// Leaves rule null: the focused edit field decides, and computeEnabling reports these rows as
// enabled in every state. It writes the same enabling field as rule(), so a row takes one of the
// two, not both.
constexpr CommandRow ownField(CommandRow row)
{
    row.enabling = Enabling::OwnField;
    return row;
}

// HideButton goes to the two print commands of the sides, which have a panel button, HideItem to
// the File menu's print and the printer setup, which have none.
constexpr CommandRow hiddenWithoutPrinter(CommandRow row, WithoutPrinter what)
{
    row.withoutPrinter = what;
    return row;
}

// One row per command, in the order of CommandId.
const std::array<CommandRow, CommandCount> kCommands{
    CommandRow{.id = C::AForrasUj, .name = "AForrasUj", .caption = "Új", .hint = "Új forrásprogram létrehozása",
               .button = forrasButton("SBFUj", 2)},
    CommandRow{.id = C::ANCKodUj, .name = "ANCKodUj", .caption = "Új", .hint = "Új NC program létrehozása",
               .button = ncButton("SBNCUj", 2)},
    CommandRow{.id = C::AForrasMegnyit, .name = "AForrasMegnyit", .caption = "Megnyit",
               .hint = "Forrásprogram megnyitása", .button = forrasButton("SBFMegnyit", 2)},
    CommandRow{.id = C::ANCKodMegnyit, .name = "ANCKodMegnyit", .caption = "Megnyit",
               .hint = "NC program megnyitása", .button = ncButton("SBNCMegnyit", 2)},
    rule({.id = C::AForrasMent, .name = "AForrasMent", .caption = "Ment", .hint = "Forrásprogram mentése",
          .button = forrasButton("SBFMent", 2)},
         forrasMent),
    rule({.id = C::ANCKodMent, .name = "ANCKodMent", .caption = "Ment", .hint = "NC program mentése",
          .button = ncButton("SBNCMent", 2)},
         ncMent),
    rule({.id = C::AForrasMentMaskent, .name = "AForrasMentMaskent", .caption = "Ment másként",
          .hint = "Forrásprogram mentése más néven", .button = forrasButton("SBFMentMaskent", 2)},
         forrasOpen),
    rule({.id = C::ANCKodMentMaskent, .name = "ANCKodMentMaskent", .caption = "Ment másként",
          .hint = "NC program mentése más néven", .button = ncButton("SBNCMentMaskent", 2)},
         ncOpen),
    rule({.id = C::AForrasBezar, .name = "AForrasBezar", .caption = "Bezár", .hint = "Forrásprogram bezárása",
          .button = forrasButton("SBFBezar", 2)},
         forrasOpen),
    rule({.id = C::ANCKodBezar, .name = "ANCKodBezar", .caption = "Bezár", .hint = "NC program bezárása",
          .button = ncButton("SBNCBezar", 2)},
         ncOpen),
    hiddenWithoutPrinter(rule({.id = C::AForrasNyomtat, .name = "AForrasNyomtat", .caption = "Nyomtat",
                               .hint = "Forrásprogram nyomtatása", .button = forrasButton("SBFNyomtat", 2)},
                              forrasOpen),
                         W::HideButton),
    hiddenWithoutPrinter(rule({.id = C::ANCKodNyomtat, .name = "ANCKodNyomtat", .caption = "Nyomtat",
                               .hint = "NC program nyomtatása", .button = ncButton("SBNCNyomtat", 2)},
                              ncOpen),
                         W::HideButton),

    CommandRow{.id = C::AFileUj, .name = "AFileUj", .caption = "Új", .key = "Ctrl+N"},
    CommandRow{.id = C::AFileMegnyit, .name = "AFileMegnyit", .caption = "Megnyit", .key = "Ctrl+O"},
    rule({.id = C::AFileMent, .name = "AFileMent", .caption = "Ment", .key = "Ctrl+S"}, fileMent),
    rule({.id = C::AFileMentMaskent, .name = "AFileMentMaskent", .caption = "Ment másként", .key = "Ctrl+Alt+S"},
         fileOpenDocument),
    rule({.id = C::AFileBezar, .name = "AFileBezar", .caption = "Bezár", .key = "Ctrl+F4"}, fileOpenDocument),
    hiddenWithoutPrinter(rule({.id = C::AFileNyomtat, .name = "AFileNyomtat", .caption = "Nyomtat", .key = "Ctrl+P"},
                              fileOpenDocument),
                         W::HideItem),
    CommandRow{.id = C::Betutipus, .name = "Betutipus", .caption = "Betűtípus beállítása"},
    hiddenWithoutPrinter({.id = C::NyomtatoBeallit, .name = "NyomtatoBeallit", .caption = "Nyomtató beállítása"},
                         W::HideItem),
    CommandRow{.id = C::APanelKiBe, .name = "APanelKiBe", .caption = "Panel ki/bekapcsolása"},
    CommandRow{.id = C::Kilep, .name = "Kilep", .caption = "Kilépés", .key = "Alt+F4"},

    ownField({.id = C::EditCut1, .name = "EditCut1", .caption = "Kivág", .key = "Ctrl+X",
              .hint = "Kijelölés áthelyezése a vágólapra"}),
    ownField({.id = C::EditCopy1, .name = "EditCopy1", .caption = "Másol", .key = "Ctrl+C",
              .hint = "Kijelölés másolása a vágólapra"}),
    ownField({.id = C::EditPaste1, .name = "EditPaste1", .caption = "Beilleszt", .key = "Ctrl+V",
              .hint = "Másolás a vágólapról"}),
    ownField({.id = C::EditDelete1, .name = "EditDelete1", .caption = "Töröl", .key = "Del",
              .hint = "Kijelölés törlése"}),
    ownField({.id = C::EditUndo1, .name = "EditUndo1", .caption = "Visszavon", .key = "Ctrl+Z",
              .hint = "Utolsó művelet visszavonása"}),
    rule({.id = C::AKeres, .name = "AKeres", .caption = "Keres", .key = "Ctrl+F", .hint = "Keresés"}, anyOpen),
    rule({.id = C::AUjraKeres, .name = "AUjraKeres", .caption = "Újra keres", .key = "Ctrl+L",
          .hint = "Következő előfordulás keresése"},
         anyOpen),
    // Added: the processor's messages name source lines ("3. sor: ...").
    rule({.id = C::ASorraUgras, .name = "ASorraUgras", .caption = "Ugrás sorra", .key = "Ctrl+G",
          .hint = "Ugrás a megadott sorra"},
         anyOpen),
    // Added: colouring of both editors, remembered from run to run.
    CommandRow{.id = C::ASzinezes, .name = "ASzinezes", .caption = "Szintaxis színezése", .checkable = true},

    rule({.id = C::AFeldolgoz, .name = "AFeldolgoz", .caption = "Feldolgoz", .menuCaption = "Forrás feldolgozása",
          .key = "F7", .hint = "Forrásprogram feldolgozása", .button = forrasButton("SBFeldolgoz", 1)},
         forrasOpen),
    rule({.id = C::AForrasCodeStringAtir, .name = "AForrasCodeStringAtir", .caption = "$ -> ^",
          .hint = "A $ jelek átírása ^-re", .button = forrasButton("SBFCodeStringAtir", 1)},
         forrasOpen),
    CommandRow{.id = C::APolyLine, .name = "APolyLine", .caption = "PolyLine elválasztó szavai",
               .menuCaption = "DXF feldolgozás paraméterei", .key = "Ctrl+Alt+P"},
    CommandRow{.id = C::ACodes, .name = "ACodes", .caption = "NC kód generáló paraméterek", .key = "Ctrl+Alt+C"},

    rule({.id = C::AElkuld, .name = "AElkuld", .caption = "Küld", .key = "F5",
          .hint = "Program küldése NC gépre soros porton keresztül", .button = ncButton("SBElkuld", 1)},
         canSend),
    rule({.id = C::AFogad, .name = "AFogad", .caption = "Fogad", .key = "F6",
          .hint = "Program fogadása NC gépről soros porton keresztül", .button = ncButton("SBFogad", 1)},
         portOpen),
    rule({.id = C::ATagol, .name = "ATagol", .caption = "Tagol", .key = "F8",
          .hint = "NC program tagolása szóközökkel", .button = ncButton("SBTagol", 1)},
         ncOpen),
    rule({.id = C::ANagybetu, .name = "ANagybetu", .caption = "Nagybetű", .key = "F9",
          .hint = "NC program átalakítása nagybetűssé", .button = ncButton("SBNagybetu", 1)},
         ncOpen),
    rule({.id = C::APufferTorol, .name = "APufferTorol", .caption = "Puffer törlése", .key = "F4"}, portOpen),
    rule({.id = C::AGepValt, .name = "AGepValt", .caption = "Gép/Soros port váltása", .key = "F10",
          .hint = "Gép/Soros port váltása", .places = OnStatusBar},
         canSwitchMachine),
    CommandRow{.id = C::RS232Beallit, .name = "RS232Beallit", .caption = "Soros portok beállításai",
               .key = "Shift+F10"},
    CommandRow{.id = C::Folyamatjelzablak1, .name = "Folyamatjelzablak1", .caption = "Folyamatjelző ablak",
               .checkable = true},
    rule({.id = C::ASzerszamozas, .name = "ASzerszamozas", .caption = "Szerszám", .key = "F11",
          .hint = "NCT-szerszámozás táblázatba", .button = ncButton("SBSzerszamozas", 1)},
         ncHasProgram),
    // Added: the tool path of the NC program, following its editor.
    rule({.id = C::APalyarajz, .name = "APalyarajz", .caption = "Pályarajz", .key = "F12",
          .hint = "Az NC program pályájának rajza"},
         ncHasProgram),
    // Added: the journal of the transfers, the DNC server's and F5/F6's.
    CommandRow{.id = C::ADncNaplo, .name = "ADncNaplo", .caption = "DNC napló",
               .hint = "A soros és a DNC átvitelek naplója"},

    CommandRow{.id = C::Paramterek1, .name = "Paramterek1", .caption = "Paraméterek"},
    CommandRow{.id = C::Fejleszts1, .name = "Fejleszts1", .caption = "Fejlesztés"},
    // Shows the key of ACodes without owning it: the menu is searched in
    // menu order, so the key opens the profiles, never the about box.
    CommandRow{.id = C::Nevjegy, .name = "Nevjegy", .caption = "Névjegy", .shownKey = "Ctrl+Alt+C"},

    rule({.id = C::Forrasba, .name = "Forrasba", .caption = "^", .places = OnCalculatorBar}, forrasOpen),
    rule({.id = C::NCbe, .name = "NCbe", .caption = "^", .places = OnCalculatorBar}, ncOpen),
};

} // namespace

// The span points at the static table itself, so it and the rows reached through it stay valid
// while the program runs.
std::span<const CommandRow> commandTable() { return kCommands; }

// A plain index, which is why a new command must take the same position in kCommands as in
// CommandId: two swapped rows would make each id return the other's row.
const CommandRow& command(CommandId id) { return kCommands[std::size_t(id)]; }

// Searches by object name because captions repeat: Megnyit stands on the source, the NC and the
// File menu row. The match is exact, including case.
const CommandRow* findCommand(std::string_view name)
{
    // Each row needs a name: the comparison builds a string_view from the pointer, which must not
    // be null.
    auto found = std::find_if(kCommands.begin(), kCommands.end(),
                              [name](const CommandRow& row) { return name == row.name; });
    // The result points into the table, so nothing is copied; a name that no row has, the empty
    // one included, gives null.
    return found == kCommands.end() ? nullptr : &*found;
}

// Tests a single flag, so AGepValt with OnStatusBar (1 & 2 is 0) has an action, while Forrasba and
// NCbe (2 & 2 is 2) have none.
bool hasAction(const CommandRow& row) { return !(row.places & OnCalculatorBar); }

// Example: no document open, the port open and one machine setup. AFogad and APufferTorol come out
// true; AElkuld is false for want of a program, and AGepValt because 1 >= 2 fails.
EnablingTable computeEnabling(const AppState& state)
{
    EnablingTable table{};
    // The result is stored under the row's id, not its position. The || stops at rows not marked
    // Rule, whose function pointer is null, and gives them true.
    for (const CommandRow& row : kCommands)
        table[std::size_t(row.id)] = row.enabling != Enabling::Rule || row.rule(state);
    return table;
}

// Reads a table computed earlier, so after a change of state computeEnabling must run again before
// this answers for the new one.
bool isEnabled(const EnablingTable& table, CommandId id) { return table[std::size_t(id)]; }

} // namespace vordex
