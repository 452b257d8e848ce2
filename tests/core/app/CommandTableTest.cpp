// The command table: every command has one row and appears somewhere, keys
// are owned once, menus and panel buttons name each command once, and the
// enabling rules give the documented state for each situation.

#include "core/app/CommandTable.h"
#include "core/app/MenuLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace vordex {
namespace {

TEST(CommandTable, EveryCommandHasItsOwnRowInOrder)
{
    std::set<std::string> names;
    ASSERT_EQ(commandTable().size(), CommandCount);
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const CommandRow& row = commandTable()[i];
        EXPECT_EQ(std::size_t(row.id), i) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_EQ(findCommand(row.name), &row);
        EXPECT_EQ(row.enabling == Enabling::Rule, row.rule != nullptr) << row.name;
    }
    EXPECT_EQ(findCommand("NoSuchCommand"), nullptr);
}

TEST(CommandTable, NoKeyIsOwnedTwiceAndShownKeysBelongToAnotherCommand)
{
    std::map<std::string, std::string> owner;
    for (const CommandRow& row : commandTable()) {
        if (*row.key) {
            EXPECT_TRUE(owner.emplace(row.key, row.name).second) << row.key << ": " << row.name;
        }
    }
    for (const CommandRow& row : commandTable()) {
        if (!*row.shownKey)
            continue;
        EXPECT_EQ(*row.key, '\0') << row.name << " shows a key and owns one";
        ASSERT_TRUE(owner.contains(row.shownKey)) << row.name;
        EXPECT_NE(owner[row.shownKey], row.name);
    }
    EXPECT_EQ(owner["Ctrl+Alt+C"], "ACodes");
}

bool listed(std::span<const MenuEntry> entries, CommandId id)
{
    return std::any_of(entries.begin(), entries.end(), [id](const MenuEntry& e) { return e.command == id; });
}

bool inAnyMenu(CommandId id)
{
    const auto menus = mainMenus();
    return listed(menuBarCommands(), id) || listed(editorPopupEntries(), id) ||
           std::any_of(menus.begin(), menus.end(), [id](const MenuContents& menu) { return listed(menu.entries, id); });
}

// A command is in a menu by its entry there, on the control panel by its
// button, on a bar by its place.
TEST(CommandTable, EveryCommandAppearsSomewhere)
{
    for (const CommandRow& row : commandTable())
        EXPECT_TRUE(inAnyMenu(row.id) || row.button || row.places != 0) << row.name << " appears nowhere";
}

TEST(CommandTable, MenusListEachCommandOnce)
{
    auto check = [](std::span<const MenuEntry> entries, const char* what) {
        std::set<CommandId> seen;
        for (const MenuEntry& entry : entries) {
            if (entry.command) {
                EXPECT_TRUE(seen.insert(*entry.command).second) << what << ": " << command(*entry.command).name;
            }
        }
        ASSERT_FALSE(entries.empty());
        EXPECT_TRUE(entries.front().command && entries.back().command) << what << " starts or ends with a separator";
    };
    for (const MenuContents& menu : mainMenus())
        check(menu.entries, menu.title);
    check(menuBarCommands(), "menu bar");
    check(editorPopupEntries(), "pop-up");
}

TEST(CommandTable, PanelButtonsAreNamedOnce)
{
    std::set<std::string> buttons;
    for (const CommandRow& row : commandTable()) {
        if (row.button) {
            EXPECT_TRUE(buttons.insert(row.button->name).second) << row.button->name;
            EXPECT_TRUE(row.button->row == 1 || row.button->row == 2) << row.name;
        }
        EXPECT_EQ(hasAction(row), !(row.places & OnCalculatorBar)) << row.name;
        if (row.withoutPrinter == WithoutPrinter::HideButton) {
            EXPECT_TRUE(row.button.has_value()) << row.name;
        }
    }
}

DocumentFacts fresh() { return {.open = true, .changed = false, .untitled = true, .hasContent = false}; }
DocumentFacts editedUntitled() { return {.open = true, .changed = true, .untitled = true, .hasContent = true}; }
DocumentFacts opened() { return {.open = true, .changed = false, .untitled = false, .hasContent = true}; }
DocumentFacts editedNamed() { return {.open = true, .changed = true, .untitled = false, .hasContent = true}; }

// The commands a rule enables, by name, in table order.
std::string enabledByRules(const AppState& state)
{
    const EnablingTable table = computeEnabling(state);
    std::string out;
    for (const CommandRow& row : commandTable()) {
        if (row.enabling == Enabling::Rule && isEnabled(table, row.id))
            out += std::string(out.empty() ? "" : " ") + row.name;
    }
    return out;
}

struct EnablingCase {
    const char* situation;
    AppState state;
    const char* enabled;
};

class CommandEnabling : public testing::TestWithParam<EnablingCase> {};

TEST_P(CommandEnabling, FollowsTheState)
{
    EXPECT_EQ(enabledByRules(GetParam().state), GetParam().enabled) << GetParam().situation;
}

using F = FocusedEditor;

INSTANTIATE_TEST_SUITE_P(
    States, CommandEnabling,
    testing::Values(
        EnablingCase{"start", {}, ""},
        EnablingCase{"new source", {.forras = fresh()},
                     "AForrasMentMaskent AForrasBezar AForrasNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz "
                     "AForrasCodeStringAtir Forrasba"},
        EnablingCase{"edited untitled source: no Ment", {.forras = editedUntitled()},
                     "AForrasMentMaskent AForrasBezar AForrasNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz "
                     "AForrasCodeStringAtir Forrasba"},
        EnablingCase{"edited named source", {.forras = editedNamed()},
                     "AForrasMent AForrasMentMaskent AForrasBezar AForrasNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz "
                     "AForrasCodeStringAtir Forrasba"},
        EnablingCase{"new NC program: no tools table, no sending", {.nc = fresh(), .portOpen = true},
                     "ANCKodMentMaskent ANCKodBezar ANCKodNyomtat AKeres AUjraKeres ASorraUgras AFogad ATagol ANagybetu "
                     "APufferTorol NCbe"},
        EnablingCase{"opened NC program, port closed", {.nc = opened()},
                     "ANCKodMentMaskent ANCKodBezar ANCKodNyomtat AKeres AUjraKeres ASorraUgras ATagol ANagybetu "
                     "ASzerszamozas NCbe"},
        EnablingCase{"opened NC program, port open", {.nc = opened(), .portOpen = true},
                     "ANCKodMentMaskent ANCKodBezar ANCKodNyomtat AKeres AUjraKeres ASorraUgras AElkuld AFogad ATagol "
                     "ANagybetu APufferTorol ASzerszamozas NCbe"},
        EnablingCase{"edited untitled NC program", {.nc = editedUntitled()},
                     "ANCKodMentMaskent ANCKodBezar ANCKodNyomtat AKeres AUjraKeres ASorraUgras ATagol ANagybetu "
                     "ASzerszamozas NCbe"},
        EnablingCase{"port open, no document", {.portOpen = true}, "AFogad APufferTorol"},
        EnablingCase{"one machine setup", {.machineSetups = 1}, ""},
        EnablingCase{"two machine setups", {.machineSetups = 2}, "AGepValt"},
        EnablingCase{"focus in the edited named source",
                     {.forras = editedNamed(), .focus = F::Forras},
                     "AForrasMent AForrasMentMaskent AForrasBezar AForrasNyomtat AFileMent AFileMentMaskent "
                     "AFileBezar AFileNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz AForrasCodeStringAtir Forrasba"},
        EnablingCase{"focus in the new source: Ctrl+S asks for a name",
                     {.forras = fresh(), .focus = F::Forras},
                     "AForrasMentMaskent AForrasBezar AForrasNyomtat AFileMent AFileMentMaskent AFileBezar "
                     "AFileNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz AForrasCodeStringAtir Forrasba"},
        EnablingCase{"focus in the received untitled NC program",
                     {.nc = editedUntitled(), .focus = F::NCKod},
                     "ANCKodMentMaskent ANCKodBezar ANCKodNyomtat AFileMent AFileMentMaskent AFileBezar AFileNyomtat "
                     "AKeres AUjraKeres ASorraUgras ATagol ANagybetu ASzerszamozas NCbe"},
        EnablingCase{"focus in the closed NC editor", {.forras = editedNamed(), .focus = F::NCKod},
                     "AForrasMent AForrasMentMaskent AForrasBezar AForrasNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz "
                     "AForrasCodeStringAtir Forrasba"},
        EnablingCase{"focus in the opened NC program", {.nc = opened(), .focus = F::NCKod},
                     "ANCKodMentMaskent ANCKodBezar ANCKodNyomtat AFileMentMaskent AFileBezar AFileNyomtat AKeres "
                     "AUjraKeres ASorraUgras ATagol ANagybetu ASzerszamozas NCbe"},
        EnablingCase{"focus elsewhere", {.forras = editedNamed(), .nc = editedNamed(), .focus = F::None},
                     "AForrasMent ANCKodMent AForrasMentMaskent ANCKodMentMaskent AForrasBezar ANCKodBezar "
                     "AForrasNyomtat ANCKodNyomtat AKeres AUjraKeres ASorraUgras AFeldolgoz AForrasCodeStringAtir ATagol "
                     "ANagybetu ASzerszamozas Forrasba NCbe"}));

TEST(CommandTable, CommandsWithoutRulesAreAlwaysOn)
{
    const EnablingTable table = computeEnabling({});
    for (const CommandRow& row : commandTable()) {
        if (row.enabling != Enabling::Rule) {
            EXPECT_TRUE(isEnabled(table, row.id)) << row.name;
        }
    }
}

} // namespace
} // namespace vordex
