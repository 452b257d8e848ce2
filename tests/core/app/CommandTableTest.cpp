// The command table: every command has one row, keys are owned once, the
// menus and the panel agree with the rows' places, and the enabling rules
// give the documented state for each situation.

#include "core/app/CommandTable.h"
#include "core/app/MenuLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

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
        EXPECT_NE(row.places, 0) << row.name << " appears nowhere";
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

// Each menu lists exactly the commands whose rows name that menu, once.
TEST(CommandTable, MenusAndRowsAgree)
{
    auto check = [](std::span<const MenuEntry> entries, std::uint16_t place, const char* what) {
        std::multiset<CommandId> listed;
        for (const MenuEntry& entry : entries) {
            if (entry.command)
                listed.insert(*entry.command);
        }
        for (const CommandRow& row : commandTable())
            EXPECT_EQ(listed.count(row.id), (row.places & place) ? 1u : 0u) << what << ": " << row.name;
        ASSERT_FALSE(entries.empty());
        EXPECT_TRUE(entries.front().command && entries.back().command) << what << " starts or ends with a separator";
    };
    for (const MenuContents& menu : mainMenus())
        check(menu.entries, menu.place, menu.title);
    check(menuBarCommands(), OnMenuBar, "menu bar");
    check(editorPopupEntries(), InEditorPopup, "pop-up");
}

TEST(CommandTable, PanelButtonsOnlyForPanelCommands)
{
    std::set<std::string> buttons;
    for (const CommandRow& row : commandTable()) {
        EXPECT_EQ(row.button.has_value(), bool(row.places & OnControlPanel)) << row.name;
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
