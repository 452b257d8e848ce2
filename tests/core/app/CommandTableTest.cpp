// The command table: every command has one row and appears somewhere, keys
// are owned once, menus and panel buttons name each command once, and each
// command's enabling rule gives the documented state in every situation.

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
    // An assertion, not an expectation: the loop below indexes up to CommandCount, and a shorter
    // table would be read past its end.
    ASSERT_EQ(commandTable().size(), CommandCount);
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const CommandRow& row = commandTable()[i];
        // A row's position must equal its id's numeric value, so a row put in the wrong place
        // shows up here by name.
        EXPECT_EQ(std::size_t(row.id), i) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Compares addresses, so the lookup must return the table's own row and not an equal one
        // elsewhere.
        EXPECT_EQ(findCommand(row.name), &row);
        // Checked in both directions: Enabling::Rule needs a rule to call, and a row of another
        // kind must not carry one.
        EXPECT_EQ(row.enabling == Enabling::Rule, row.rule != nullptr) << row.name;
    }
    EXPECT_EQ(findCommand("NoSuchCommand"), nullptr);
}

TEST(CommandTable, NoKeyIsOwnedTwiceAndShownKeysBelongToAnotherCommand)
{
    // Filled completely before the second loop, because a row may show a key whose owner comes
    // later in the table.
    std::map<std::string, std::string> owner;
    for (const CommandRow& row : commandTable()) {
        // A key is a C string and "" means none, so looking at the first character is enough. The
        // pointer itself must not be null.
        if (*row.key) {
            EXPECT_TRUE(owner.emplace(row.key, row.name).second) << row.key << ": " << row.name;
        }
    }
    for (const CommandRow& row : commandTable()) {
        if (!*row.shownKey)
            continue;
        EXPECT_EQ(*row.key, '\0') << row.name << " shows a key and owns one";
        // Has to stop the test on failure: operator[] in the next check would insert an empty
        // owner for an unknown key, and that differs from row.name, so the check would pass.
        ASSERT_TRUE(owner.contains(row.shownKey)) << row.name;
        EXPECT_NE(owner[row.shownKey], row.name);
    }
    EXPECT_EQ(owner["Ctrl+Alt+C"], "ACodes");
}

bool listed(std::span<const MenuEntry> entries, CommandId id)
{
    // A separator holds no command, and an empty optional never equals an id, so separators need
    // no test of their own.
    return std::any_of(entries.begin(), entries.end(), [id](const MenuEntry& e) { return e.command == id; });
}

bool inAnyMenu(CommandId id)
{
    // Kept in a local so that begin() and end() below belong to the same list.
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
    // The set of seen commands starts empty for each list, so a command may stand in two menus but
    // not twice in one.
    auto check = [](std::span<const MenuEntry> entries, const char* what) {
        std::set<CommandId> seen;
        for (const MenuEntry& entry : entries) {
            if (entry.command) {
                EXPECT_TRUE(seen.insert(*entry.command).second) << what << ": " << command(*entry.command).name;
            }
        }
        // Guards front() and back(). Inside a lambda a failed assertion returns only from the
        // lambda, so the remaining menus are still checked.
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
            // The row number is counted from 1, and the panel has two rows.
            EXPECT_TRUE(row.button->row == 1 || row.button->row == 2) << row.name;
        }
        // A command has an action exactly when it has no place on the calculator bar. The ! also
        // turns the masked bits into a bool that can be compared with hasAction's answer.
        EXPECT_EQ(hasAction(row), !(row.places & OnCalculatorBar)) << row.name;
        // Hiding the button when there is no printer makes sense only for a command that has one.
        if (row.withoutPrinter == WithoutPrinter::HideButton) {
            EXPECT_TRUE(row.button.has_value()) << row.name;
        }
    }
}

// Open but empty, which separates rules that need content from rules that need only a document:
// with the port open, ASzerszamozas is off for a fresh NC program and on for an opened one, while
// ATagol is on for both.
DocumentFacts fresh() { return {.open = true, .changed = false, .untitled = true, .hasContent = false}; }
// Stands for a received NC program too, which has content but no file name yet.
DocumentFacts editedUntitled() { return {.open = true, .changed = true, .untitled = true, .hasContent = true}; }
DocumentFacts opened() { return {.open = true, .changed = false, .untitled = false, .hasContent = true}; }
DocumentFacts editedNamed() { return {.open = true, .changed = true, .untitled = false, .hasContent = true}; }

// The situations every enabling rule is checked in.
enum class S {
    // Each value needs a row in kSituations. One without a row could be listed in kEnabledIn and
    // would never be tried.
    Start, NewSource, EditedUntitledSource, EditedNamedSource, NewNcPortOpen, OpenedNc, OpenedNcPortOpen,
    EditedUntitledNc, PortOpenOnly, OneMachineSetup, TwoMachineSetups, FocusEditedNamedSource, FocusNewSource,
    FocusReceivedNc, FocusClosedNc, FocusOpenedNc, FocusElsewhere,
};

// The id ties the state to the expected sets, and the text is printed when a check fails.
struct Situation {
    S id;
    const char* what;
    AppState state;
};

using F = FocusedEditor;

// Facts not named in a row keep AppState's defaults. Some rows differ in one fact to isolate it:
// OpenedNc and OpenedNcPortOpen differ only in the port, which is what AElkuld waits for.
// FocusClosedNc has the source open but the focus in an NC editor without a document, so the AFile
// commands must stay off. FocusElsewhere has both documents open and named, yet the AFile commands
// are off there as well.
const Situation kSituations[] = {
    {S::Start, "start", {}},
    {S::NewSource, "new source", {.forras = fresh()}},
    {S::EditedUntitledSource, "edited untitled source: no Ment", {.forras = editedUntitled()}},
    {S::EditedNamedSource, "edited named source", {.forras = editedNamed()}},
    {S::NewNcPortOpen, "new NC program: no tools table, no sending", {.nc = fresh(), .portOpen = true}},
    {S::OpenedNc, "opened NC program, port closed", {.nc = opened()}},
    {S::OpenedNcPortOpen, "opened NC program, port open", {.nc = opened(), .portOpen = true}},
    {S::EditedUntitledNc, "edited untitled NC program", {.nc = editedUntitled()}},
    {S::PortOpenOnly, "port open, no document", {.portOpen = true}},
    {S::OneMachineSetup, "one machine setup", {.machineSetups = 1}},
    {S::TwoMachineSetups, "two machine setups", {.machineSetups = 2}},
    {S::FocusEditedNamedSource, "focus in the edited named source", {.forras = editedNamed(), .focus = F::Forras}},
    {S::FocusNewSource, "focus in the new source: Ctrl+S asks for a name", {.forras = fresh(), .focus = F::Forras}},
    {S::FocusReceivedNc, "focus in the received untitled NC program", {.nc = editedUntitled(), .focus = F::NCKod}},
    {S::FocusClosedNc, "focus in the closed NC editor", {.forras = editedNamed(), .focus = F::NCKod}},
    {S::FocusOpenedNc, "focus in the opened NC program", {.nc = opened(), .focus = F::NCKod}},
    {S::FocusElsewhere, "focus elsewhere", {.forras = editedNamed(), .nc = editedNamed(), .focus = F::None}},
};

using Situations = std::set<S>;

// The left set is taken by value, so the shared constants stay as they are. Situations in both
// sets count once: kSourceOpen | kNcOpen joins seven and seven into thirteen, as both hold
// FocusElsewhere.
Situations operator|(Situations a, const Situations& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// The situations with the source, or the NC program, open.
const Situations kSourceOpen{S::NewSource,      S::EditedUntitledSource, S::EditedNamedSource, S::FocusEditedNamedSource,
                             S::FocusNewSource, S::FocusClosedNc,        S::FocusElsewhere};
// Must agree with the states in kSituations: a new situation with an open NC program belongs here
// too. Both sets stand before kEnabledIn because that map copies them during initialisation, which
// runs in the order of definition.
const Situations kNcOpen{S::NewNcPortOpen,   S::OpenedNc,      S::OpenedNcPortOpen, S::EditedUntitledNc,
                         S::FocusReceivedNc, S::FocusOpenedNc, S::FocusElsewhere};

using C = CommandId;

// Every command with a rule and the situations it is enabled in; it is
// disabled in all the others.
const std::map<CommandId, Situations> kEnabledIn{
    {C::AForrasMent, {S::EditedNamedSource, S::FocusEditedNamedSource, S::FocusClosedNc, S::FocusElsewhere}},
    {C::ANCKodMent, {S::FocusElsewhere}},
    {C::AForrasMentMaskent, kSourceOpen},
    {C::ANCKodMentMaskent, kNcOpen},
    {C::AForrasBezar, kSourceOpen},
    {C::ANCKodBezar, kNcOpen},
    {C::AForrasNyomtat, kSourceOpen},
    {C::ANCKodNyomtat, kNcOpen},
    {C::AFileMent, {S::FocusEditedNamedSource, S::FocusNewSource, S::FocusReceivedNc}},
    {C::AFileMentMaskent, {S::FocusEditedNamedSource, S::FocusNewSource, S::FocusReceivedNc, S::FocusOpenedNc}},
    {C::AFileBezar, {S::FocusEditedNamedSource, S::FocusNewSource, S::FocusReceivedNc, S::FocusOpenedNc}},
    {C::AFileNyomtat, {S::FocusEditedNamedSource, S::FocusNewSource, S::FocusReceivedNc, S::FocusOpenedNc}},
    {C::AKeres, kSourceOpen | kNcOpen},
    {C::AUjraKeres, kSourceOpen | kNcOpen},
    {C::ASorraUgras, kSourceOpen | kNcOpen},
    {C::AFeldolgoz, kSourceOpen},
    {C::AForrasCodeStringAtir, kSourceOpen},
    {C::AElkuld, {S::OpenedNcPortOpen}},
    {C::AFogad, {S::NewNcPortOpen, S::OpenedNcPortOpen, S::PortOpenOnly}},
    {C::ATagol, kNcOpen},
    {C::ANagybetu, kNcOpen},
    {C::APufferTorol, {S::NewNcPortOpen, S::OpenedNcPortOpen, S::PortOpenOnly}},
    {C::AGepValt, {S::TwoMachineSetups}},
    {C::ASzerszamozas,
     {S::OpenedNc, S::OpenedNcPortOpen, S::EditedUntitledNc, S::FocusReceivedNc, S::FocusOpenedNc, S::FocusElsewhere}},
    {C::APalyarajz,
     {S::OpenedNc, S::OpenedNcPortOpen, S::EditedUntitledNc, S::FocusReceivedNc, S::FocusOpenedNc, S::FocusElsewhere}},
    {C::Forrasba, kSourceOpen},
    {C::NCbe, kNcOpen},
};

// The parameter is the command's name, as the test's name shows it.
std::vector<std::string> commandsWithRules()
{
    // Taken from the table, not from kEnabledIn, so a newly added rule gets a test at once and
    // fails until its situations are listed.
    std::vector<std::string> names;
    for (const CommandRow& row : commandTable()) {
        if (row.enabling == Enabling::Rule)
            names.emplace_back(row.name);
    }
    return names;
}

class CommandEnabling : public testing::TestWithParam<std::string> {};

TEST_P(CommandEnabling, FollowsTheState)
{
    // The result can be used without a null check, as the name was read from the table itself.
    const CommandId id = findCommand(GetParam())->id;
    const auto expected = kEnabledIn.find(id);
    ASSERT_NE(expected, kEnabledIn.end()) << "no situations listed for the rule";
    for (const Situation& situation : kSituations) {
        // Equality checks both directions: AElkuld must be on in OpenedNcPortOpen and off in the
        // other sixteen situations, such as NewNcPortOpen, where the port is open but the program
        // is empty.
        EXPECT_EQ(isEnabled(computeEnabling(situation.state), id), expected->second.contains(situation.id))
            << situation.what;
    }
}

// The name generator makes a failure readable by command. GoogleTest accepts only unique names of
// letters, digits and underscores here, so command names have to keep to that.
INSTANTIATE_TEST_SUITE_P(Rules, CommandEnabling, testing::ValuesIn(commandsWithRules()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(CommandTable, CommandsWithoutRulesAreAlwaysOn)
{
    // The default state is the Start situation, in which kEnabledIn has every command with a rule
    // disabled. A command that is on even here does not depend on a document, the port or the
    // focus.
    const EnablingTable table = computeEnabling({});
    for (const CommandRow& row : commandTable()) {
        if (row.enabling != Enabling::Rule) {
            EXPECT_TRUE(isEnabled(table, row.id)) << row.name;
        }
    }
}

} // namespace
} // namespace vordex
