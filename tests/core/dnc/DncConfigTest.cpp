/*
 * Checks how loadDncConfig turns a DNC.ini and a list of machine names into usable machines and
 * error texts. The fixture gives each test its own folder, and load() writes the ini there before
 * reading it back, so the file and the two folders it refers to sit side by side. The tests then
 * compare the machines and errors of the result, covering good settings, faulty ones, names and
 * sections that do not match, and an absent file.
 */
#include "core/dnc/DncConfig.h"

#include "core/textio/IniFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace vordex {
namespace {

namespace fs = std::filesystem;

// A DNC.ini in a fresh folder, with the folders "be" and "ki" beside it.
class DncConfigTest : public ::testing::Test {
protected:
    // The folders must exist before load() runs, because a Receive or Send folder that does not
    // exist is itself reported as an error.
    DncConfigTest()
    {
        fs::create_directory(dir.path() / "be");
        fs::create_directory(dir.path() / "ki");
    }

    DncConfig load(const std::string& ini, const std::vector<std::string>& machines)
    {
        dir.write("DNC.ini", ini);
        return loadDncConfig(dir.path(), machines);
    }

    test::TempDir dir;
};

// Looks for a part only, so a test pins the telling words of a message and not its full text or
// the paths in it.
bool mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(DncConfigTest, DefaultsAndEveryKey)
{
    // The names come in the opposite order to the sections, and maro1 differs in case from
    // [MARO1]: the result follows the order and spelling of the list, while sections match
    // regardless of case. One Receive is an absolute path, the other folders are relative to the
    // folder of the ini.
    const DncConfig config = load("[MARO1]\nReceive=be\nSend=ki\n"
                                  "[ESZT2]\nReceive=" + (dir.path() / "be").string() + "\nSend=ki\nFraming=%\n"
                                  "Request=;REQ ([A-Z0-9_]+)\nRequestDelay=500\nNaming=time\n",
                                  {"ESZT2", "maro1"});
    // front() is evaluated only when the assertion fails, that is when there is an error to show.
    ASSERT_TRUE(config.errors.empty()) << config.errors.front();
    ASSERT_EQ(config.machines.size(), 2u);
    const DncMachine& eszt = config.machines[0];
    EXPECT_EQ(eszt.name, "ESZT2");
    EXPECT_EQ(eszt.receiveFolder, dir.path() / "be");
    EXPECT_EQ(eszt.sendFolder, dir.path() / "ki");
    EXPECT_EQ(eszt.framing, '%');
    // The name is what the parenthesised group matched, without the ";REQ " before it or the line
    // end.
    EXPECT_EQ(eszt.request.requestedName(";REQ TENGELY\n"), "TENGELY");
    EXPECT_EQ(eszt.requestDelay, std::chrono::milliseconds(500));
    EXPECT_EQ(eszt.naming, ProgramNaming::Time);
    const DncMachine& maro = config.machines[1];
    EXPECT_EQ(maro.name, "maro1");
    EXPECT_EQ(maro.receiveFolder, dir.path() / "be");
    EXPECT_FALSE(maro.framing);
    EXPECT_EQ(maro.request.text(), RequestPattern::kDefault);
    EXPECT_EQ(maro.requestDelay, std::chrono::milliseconds(2000));
    EXPECT_EQ(maro.naming, ProgramNaming::Program);
}

// Every machine with a fault gets a message of its own naming it and the
// fault; the others still run.
TEST_F(DncConfigTest, ErrorsPerMachine)
{
    struct Case {
        const char* section;  // the lines of machine M's section
        const char* message;  // part of its message
    };
    // Receive=DNC.ini names something that exists but is a file. In the first Request the escaped
    // parenthesis is literal and the second one is never closed; the last pattern is valid but has
    // no group to take a name from.
    const Case cases[] = {
        {"Send=ki\n", "hiányzik a Receive= kulcs"},
        {"Receive=be\n", "hiányzik a Send= kulcs"},
        {"Receive=nincs\nSend=ki\n", "Receive= mappája nem létezik"},
        {"Receive=be\nSend=nincs\n", "Send= mappája nem létezik"},
        {"Receive=DNC.ini\nSend=ki\n", "Receive= mappája nem mappa"},
        {"Receive=be\nSend=ki\nFraming=%%\n", "Framing= értéke"},
        {"Receive=be\nSend=ki\nNaming=datum\n", "Naming= értéke program vagy time lehet, nem: datum"},
        {"Receive=be\nSend=ki\nRequestDelay=2s\n", "RequestDelay= értéke"},
        {"Receive=be\nSend=ki\nRequestDelay=-1\n", "RequestDelay= értéke"},
        {"Receive=be\nSend=ki\nRequest=\\((REQ\n", "nem szabályos kifejezés"},
        {"Receive=be\nSend=ki\nRequest=REQ [A-Z]+\n", "nincs zárójeles csoport"},
    };
    for (const Case& c : cases) {
        // The faulty section follows a good one, so each case also shows that JO is still loaded.
        const DncConfig config = load(std::string("[JO]\nReceive=be\nSend=ki\n[M]\n") + c.section, {"JO", "M"});
        ASSERT_EQ(config.machines.size(), 1u) << c.section;
        EXPECT_EQ(config.machines[0].name, "JO");
        ASSERT_EQ(config.errors.size(), 1u) << c.section;
        EXPECT_TRUE(mentions(config.errors[0], "A(z) M gép")) << config.errors[0];
        EXPECT_TRUE(mentions(config.errors[0], c.message)) << config.errors[0];
    }
}

TEST_F(DncConfigTest, MissingAndStraySections)
{
    // JO is in both places, MARO1 only in the list and ELIRVA only in the ini. The missing section
    // is reported before the stray one.
    const DncConfig config = load("[JO]\nReceive=be\nSend=ki\n[ELIRVA]\nReceive=be\nSend=ki\n", {"JO", "MARO1"});
    ASSERT_EQ(config.machines.size(), 1u);
    ASSERT_EQ(config.errors.size(), 2u);
    EXPECT_TRUE(mentions(config.errors[0], "A(z) MARO1 gép beállítása hiányzik")) << config.errors[0];
    EXPECT_TRUE(mentions(config.errors[1], "[ELIRVA] szakaszának nincs portbeállítása")) << config.errors[1];
}

TEST_F(DncConfigTest, MissingFileIsOneError)
{
    // Calls the loader directly, since load() would create the file.
    const DncConfig config = loadDncConfig(dir.path(), {"MARO1"});
    EXPECT_TRUE(config.machines.empty());
    ASSERT_EQ(config.errors.size(), 1u);
    EXPECT_TRUE(mentions(config.errors[0], "DNC.ini nem létezik")) << config.errors[0];
}

} // namespace
} // namespace vordex
