#include "core/dnc/RequestAnswer.h"

#include "core/textio/IniFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace vordex {
namespace {

namespace fs = std::filesystem;

TEST(RequestPattern, DefaultAndConfigured)
{
    const RequestPattern standard;
    EXPECT_EQ(standard.requestedName("(REQ O1234)"), "O1234");
    EXPECT_EQ(standard.requestedName("%\n(GET TENGELY.MPF)\n%\n"), "TENGELY.MPF");
    EXPECT_EQ(standard.requestedName("%\nO1234\n(REQ O1234 AGAIN)\nG0 X0\n%\n"), std::nullopt);
    EXPECT_EQ(standard.requestedName("%\nO1234\nG0 X0\nM30\n%\n"), std::nullopt);
    EXPECT_EQ(standard.requestedName("(req O1234)"), std::nullopt);

    RequestPattern siemens;
    std::string error;
    ASSERT_TRUE(siemens.set(R"(;REQ ([A-Za-z0-9_]+))", &error)) << error;
    EXPECT_EQ(siemens.requestedName("%\n;REQ TENGELY\n%\n"), "TENGELY");
    EXPECT_EQ(siemens.requestedName("(REQ O1234)"), std::nullopt);

    // A pattern whose group may match nothing: a request without a name.
    RequestPattern optional;
    ASSERT_TRUE(optional.set(R"(\(REQ ?([A-Z0-9]*)\))", &error)) << error;
    EXPECT_EQ(optional.requestedName("(REQ)"), "");
}

// A bad pattern is refused with a message and leaves the one in use.
TEST(RequestPattern, BadPatternRefused)
{
    RequestPattern pattern;
    for (const char* bad : {"(REQ", "[A-Z", "REQ*+", "REQ [A-Z]+"}) {
        std::string error;
        EXPECT_FALSE(pattern.set(bad, &error)) << bad;
        EXPECT_NE(error.find("Request="), std::string::npos) << error;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
    EXPECT_EQ(pattern.text(), RequestPattern::kDefault);
}

// Only a short text is tried: a long reception is a program, whatever it
// holds, and the regular expression never sees it.
TEST(RequestPattern, LongTextIsNoRequest)
{
    const RequestPattern pattern;
    std::string text = "(REQ O1234)\n";
    text.resize(RequestPattern::kLongestRequest, ' ');
    EXPECT_EQ(pattern.requestedName(text), "O1234");
    text += ' ';
    EXPECT_EQ(pattern.requestedName(text), std::nullopt);
}

class RequestAnswerTest : public ::testing::Test {
protected:
    RequestAnswerTest()
    {
        fs::create_directory(dir.path() / "ki");
        machine.name = "MARO1";
        machine.receiveFolder = dir.path();
        machine.sendFolder = dir.path() / "ki";
    }

    test::TempDir dir;
    DncMachine machine;
};

TEST_F(RequestAnswerTest, NameWithOrWithoutExtensionCaseIgnored)
{
    dir.write("ki/o1234.NC", "O1234\n");
    dir.write("ki/TENGELY.MPF", "G0\n");
    dir.write("ki/SIMA", "G1\n");
    fs::create_directory(dir.path() / "ki" / "O5");
    dir.write("ki/O5/O5.nc", "G2\n");
    struct Case {
        const char* name;
        const char* file;  // empty: refused
    };
    const Case cases[] = {
        {"O1234", "o1234.NC"}, {"o1234.nc", "o1234.NC"}, {"TENGELY", "TENGELY.MPF"}, {"tengely.mpf", "TENGELY.MPF"},
        {"sima", "SIMA"},      {"O1234.txt", ""},        {"TENG", ""},                {"O5", ""},
    };
    for (const Case& c : cases) {
        const RequestedFile found = findRequestedFile(machine.sendFolder, c.name);
        if (*c.file) {
            ASSERT_TRUE(found.found) << c.name << ": " << found.reason;
            EXPECT_EQ(found.file.filename(), c.file) << c.name;
        } else {
            EXPECT_FALSE(found.found) << c.name;
            EXPECT_NE(found.reason.find("nincs " + std::string(c.name) + " nevű program"), std::string::npos)
                << found.reason;
        }
    }
}

TEST_F(RequestAnswerTest, TwoMatchesRefusedWithTheirNames)
{
    dir.write("ki/O1234.nc", "A\n");
    dir.write("ki/O1234.txt", "B\n");
    const RequestAnswer answer = answerRequest(machine, "o1234");
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.bytes.empty());
    EXPECT_NE(answer.reason.find("több program"), std::string::npos) << answer.reason;
    EXPECT_NE(answer.reason.find("O1234.nc"), std::string::npos) << answer.reason;
    EXPECT_NE(answer.reason.find("O1234.txt"), std::string::npos) << answer.reason;
}

// A name with a path in it never reaches outside the folder, even when the
// file it points at exists.
TEST_F(RequestAnswerTest, PathOutsideTheFolderRefused)
{
    dir.write("TITOK.nc", "titok\n");
    dir.write("ki/sajat.nc", "G0\n");
    const std::string absolute = (dir.path() / "TITOK.nc").string();
    for (const std::string& name : {std::string("../TITOK.nc"), std::string("..\\TITOK.nc"), std::string(".."),
                                    std::string("."), absolute, std::string("C:TITOK"), std::string("ki/sajat"),
                                    std::string("sajat\0", 6)}) {
        const RequestAnswer answer = answerRequest(machine, name);
        EXPECT_FALSE(answer.ok) << name;
        EXPECT_TRUE(answer.bytes.empty()) << name;
        EXPECT_NE(answer.reason.find("kívülre"), std::string::npos) << name << ": " << answer.reason;
    }
    const RequestAnswer empty = answerRequest(machine, "");
    EXPECT_FALSE(empty.ok);
    EXPECT_NE(empty.reason.find("nem nevez meg programot"), std::string::npos) << empty.reason;
}

// The file goes out as F5 sends it: read as the editor reads it (UTF-8 with
// its mark, Windows-1250 without), each line as Windows-1250 bytes with LF
// (CR LF in the file or not), between framing lines when framing is set,
// without doubling the file's own.
TEST_F(RequestAnswerTest, AnsweredAsTheEditorSendsIt)
{
    dir.write("ki/O1234.nc", "\xEF\xBB\xBFO1234 (ŐRLŐ ÉL)\r\nG0 X0\r\nM30\r\n");
    dir.write("ki/O3000.nc", "O3000 (\xD5RL\xD5)\n");
    dir.write("ki/O2000.nc", "%\nO2000\nM30\n%\n");
    dir.write("ki/URES.nc", "");
    const std::string o1234 = "O1234 (\xD5RL\xD5 \xC9L)\nG0 X0\nM30\n";
    struct Case {
        const char* name;
        std::optional<char> framing;
        std::string bytes;
    };
    const Case cases[] = {
        {"O1234", std::nullopt, o1234},
        {"O1234", '%', "%\n" + o1234 + "%\n"},
        {"O2000", '%', "%\nO2000\nM30\n%\n"},
        {"O2000", '#', "#\n%\nO2000\nM30\n%\n#\n"},
        {"URES", std::nullopt, ""},
        {"URES", '%', "%\n%\n"},
        {"O3000", std::nullopt, "O3000 (\xD5RL\xD5)\n"},
    };
    for (const Case& c : cases) {
        machine.framing = c.framing;
        const RequestAnswer answer = answerRequest(machine, c.name);
        ASSERT_TRUE(answer.ok) << c.name << ": " << answer.reason;
        EXPECT_EQ(answer.file, dir.path() / "ki" / (std::string(c.name) + ".nc"));
        EXPECT_EQ(answer.bytes, c.bytes) << c.name;
    }
}

// A character the code page lacks would reach the machine as another one:
// nothing goes out, and the line is named.
TEST_F(RequestAnswerTest, CharacterOutsideTheCodePageRefused)
{
    dir.write("ki/O1234.nc", "\xEF\xBB\xBFO1234\nG0 X\xC3\xB8\nM30\n");
    const RequestAnswer answer = answerRequest(machine, "O1234");
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.bytes.empty());
    EXPECT_NE(answer.reason.find("Windows-1250"), std::string::npos) << answer.reason;
    EXPECT_NE(answer.reason.find("2. sor: G0 X\xC3\xB8"), std::string::npos) << answer.reason;
}

} // namespace
} // namespace vordex
