#include "core/codegen/ProfileList.h"

#include <gtest/gtest.h>

#include <deque>

using namespace vordex;

namespace {

// The name dialog answering from a queue; an empty queue cancels.
struct NameDialog {
    std::deque<ProfileNameAnswer> answers;
    // Also counts a showing that finds the queue empty, so a question too many appears as a wrong
    // count.
    int shown = 0;

    AskProfileName ask()
    {
        // The callable holds a pointer to this object, so it must not outlive it; the test reads
        // the counter it raises afterwards.
        return [this] {
            ++shown;
            // Calling front() on an empty deque is undefined, so this case has to return first.
            if (answers.empty())
                return ProfileNameAnswer{};
            ProfileNameAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

ProfileNameAnswer ok(const std::string& text) { return {true, text}; }
// A cancelled dialog can still carry typed text, which lets a case prove that the text is ignored.
ProfileNameAnswer cancel(const std::string& text = "") { return {false, text}; }

// Already in the list's own order, so an index into this vector is also an index into the opened
// list.
const std::vector<std::string> kThree{"Alfa", "Béta", "Gamma"};

} // namespace

TEST(ProfileList, RememberedPosition)
{
    struct Case {
        std::vector<std::string> names;
        int remembered;
        int selected;
    };
    const Case cases[] = {
        {kThree, 0, 0},  {kThree, 2, 2},
        {kThree, 3, 0},   // profiles deleted by hand meanwhile: the first
        {kThree, 99, 0},
        {kThree, -1, -1},  // the list was empty when last closed: none
        {{}, 0, -1},      {{}, -1, -1},
    };
    for (const Case& c : cases) {
        ProfileList list;
        list.open(c.names, c.remembered);
        EXPECT_EQ(list.selected(), c.selected) << c.names.size() << " names, remembered " << c.remembered;
        // The test for a negative index comes first, since -1 cast to size_t would be a huge
        // subscript.
        EXPECT_EQ(list.selectedName(), c.selected < 0 ? "" : c.names[std::size_t(c.selected)]);
    }
}

TEST(ProfileList, NewNameIsAskedUntilItIsNewOrCancelled)
{
    // "asked" counts every showing, the cancelled one included, while "warnings" holds refusals
    // only. An empty OK asks again without a warning: GAMMA, empty, cancel makes three showings
    // and one warning.
    struct Case {
        const char* what;
        std::deque<ProfileNameAnswer> answers;
        std::optional<std::string> name;
        int asked;
        std::vector<std::string> warnings;
    };
    const std::string dup = kMsgDuplicateProfile;
    const Case cases[] = {
        {"a new name", {ok("Delta")}, "Delta", 1, {}},
        {"cancel", {cancel("Delta")}, std::nullopt, 1, {}},
        {"empty OK asks again, then cancel adds nothing", {ok(""), ok(""), cancel()}, std::nullopt, 3, {}},
        {"other letter case, accents too", {ok("alfa"), ok("BÉTA"), ok("Epszilon")}, "Epszilon", 3, {dup, dup}},
        {"refused, then an empty name, then cancel", {ok("GAMMA"), ok(""), cancel()}, std::nullopt, 3, {dup}},
        {"a name that cannot be a section", {ok("a]b"), ok("ab")}, "ab", 2, {kMsgBracketInProfile}},
    };
    for (const Case& c : cases) {
        ProfileList list;
        list.open(kThree, 0);
        // The dialog uses up its own copy of the answers; the case table stays as it was.
        NameDialog dialog{c.answers};
        ScriptedDialogs dialogs;
        EXPECT_EQ(list.askNewName(dialogs, dialog.ask()), c.name) << c.what;
        EXPECT_EQ(dialog.shown, c.asked) << c.what;
        std::vector<std::string> warnings;
        for (const DialogMessage& m : dialogs.shown) {
            EXPECT_EQ(m.title, "Vordex - Figyelem!");
            EXPECT_EQ(m.icon, DialogIcon::Error);
            EXPECT_EQ(m.buttons, DialogButtons::Ok);
            warnings.push_back(m.text);
        }
        EXPECT_EQ(warnings, c.warnings) << c.what;
    }
}

TEST(ProfileList, AddSortsAndSelects)
{
    ProfileList list;
    list.open(kThree, 0);
    // Sorting ignores letter case: by bytes, the small b would put "béka" after "Gamma". The new
    // entry is selected at its sorted place, not at the end.
    list.add("béka");
    EXPECT_EQ(list.names(), (std::vector<std::string>{"Alfa", "béka", "Béta", "Gamma"}));
    EXPECT_EQ(list.selectedName(), "béka");
    list.add("Zeta");
    EXPECT_EQ(list.selected(), 4);
}

TEST(ProfileList, RemovingSelectsTheEntryNowInItsPlace)
{
    struct Case {
        std::vector<std::string> names;
        int selected;
        std::vector<std::string> after;
        int selectedAfter;
    };
    // The index stays unless it falls off the end: removing 1 of three leaves 1, now "Gamma",
    // while removing 2 steps back to 1.
    const Case cases[] = {
        {kThree, 0, {"Béta", "Gamma"}, 0},
        {kThree, 1, {"Alfa", "Gamma"}, 1},
        {kThree, 2, {"Alfa", "Béta"}, 1},  // the last: the one before it
        {{"Egy"}, 0, {}, -1},               // the only one: none
        {kThree, -1, kThree, -1},           // nothing selected: nothing removed
    };
    for (const Case& c : cases) {
        ProfileList list;
        list.open(c.names, c.selected);
        const std::string removed = list.removeSelected();
        // The expected name comes from the case, because the list no longer holds it.
        EXPECT_EQ(removed, c.selected < 0 ? "" : c.names[std::size_t(c.selected)]);
        EXPECT_EQ(list.names(), c.after);
        EXPECT_EQ(list.selected(), c.selectedAfter);
    }
}
