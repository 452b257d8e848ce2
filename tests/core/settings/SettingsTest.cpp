/*
 * Runs Beallitasok against a temporary home, program folder and INI-backed registry, and compares
 * what loading and saving leave in memory, on disk and in the recorded message boxes. A test
 * prepares the working directory with writeInit, builds a settings object with make(), loads it
 * with BeallitasokBetoltese and may save it with BeallitasokMentese. Calling make() again on the
 * same fixture plays a restart of the program: the new object knows just what the files and the
 * registry hold. The fixture is fresh for each test, but portCalls is a global, so tests that
 * check it set it to 0 before loading.
 */
#include "tests/support/TempDir.h"
#include "core/textio/IniFile.h"
#include "core/settings/Beallitasok.h"

#include "core/textio/Cp1250.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <sys/stat.h>

using namespace vordex;
using vordex::test::FakeHome;
using vordex::test::TempDir;

namespace {

// A user's home and a program folder, both in a temporary directory.
struct SettingsFixture : ::testing::Test {
    // Declared first because home, prog and registryFile are built from its path, and members are
    // initialised in this order. Destruction runs in reverse, so the directory outlives the
    // members that use it.
    TempDir dir;
    FakeHome home{dir.path()};
    std::filesystem::path prog = dir.path() / "prog";
    std::filesystem::path registryFile = home.config / "Vordex/registry.ini";
    // Built from registryFile, so it must stay declared after it. Settings objects of one test
    // share this registry, which is how a recorded InitDir reaches the next start.
    Registry registry{registryFile};
    ScriptedDialogs dialogs;
    // The place loading is expected to derive from the faked data folder. It does not exist yet
    // when a test begins.
    std::filesystem::path initDir = home.data / "Vordex";

    // The program folder holds the originals that loading copies into the working directory.
    // [Fele] has no keys on purpose: it is the setup that has to fall back on defaults.
    SettingsFixture()
    {
        dir.write("prog/Codes.ini", "[MARO]\r\nDXF=R13\r\n");
        dir.write("prog/Seq.ini", "[R13]\r\nDXFVer=R13\r\n");
        dir.write("prog/RS232.ini", "[Tornado]\r\nName=COM2\r\nInit=9600,e,7,2\r\nLastChar=13\r\n[Fele]\r\n");
    }

    // The environment holds pointers to the fixture's dialogs and registry, so boxes shown by one
    // settings object are still in dialogs.shown when the next one is made. Tests with several
    // runs clear the list in between where they compare it. Passing another appData function
    // replaces the lookup of the data folder.
    Beallitasok make(std::function<std::optional<std::filesystem::path>()> appData = appDataDir)
    {
        Beallitasok::Environment env;
        env.dialogs = &dialogs;
        env.registry = &registry;
        env.appData = std::move(appData);
        env.programDir = prog;
        return Beallitasok(env);
    }

    // A file that cannot be opened reads as an empty string, so comparing with "" does not tell an
    // empty file from an absent one. Binary mode keeps the \r\n line ends visible to the
    // comparison.
    std::string file(const std::string& name) const
    {
        std::ifstream in(initDir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Creates the working directory first, because tests call this before loading has had a chance
    // to make it. An existing file of that name is replaced as a whole.
    void writeInit(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories(initDir);
        std::ofstream(initDir / name, std::ios::binary) << bytes;
    }

    // Flattens the boxes shown so far to title|text, in order, so that a whole sequence can be
    // compared at once. The icon is left out and has to be checked on its own.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& m : dialogs.shown)
            t.push_back(m.title + "|" + m.text);
        return t;
    }
};

int portCalls = 0;
bool portOk() { ++portCalls; return true; }
bool portFails() { ++portCalls; return false; }

} // namespace

TEST_F(SettingsFixture, FirstStartInAnEmptyHome)
{
    auto s = make();
    portCalls = 0;
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    EXPECT_EQ(s.InitDir, initDir.string());
    EXPECT_TRUE(std::filesystem::is_directory(initDir));
    EXPECT_EQ(registry.readString(kRegistryKey, "InitDir"), initDir.string());
    EXPECT_EQ(file("Codes.ini"), "[MARO]\r\nDXF=R13\r\n");
    EXPECT_TRUE(std::filesystem::exists(initDir / "Seq.ini"));
    EXPECT_TRUE(std::filesystem::exists(initDir / "RS232.ini"));
    EXPECT_TRUE(dialogs.shown.empty());
    // No setup is recorded and no machine is named, so there is nothing to open and the callback
    // must not be called.
    EXPECT_EQ(portCalls, 0);
    EXPECT_EQ(s.CodeFilter, kBuiltInFilter);
    EXPECT_TRUE(s.ControlPanelVisible);
    EXPECT_FALSE(s.FlowControlWindow);
    EXPECT_TRUE(s.SyntaxColouring);
    EXPECT_EQ(s.SeqIndex, 0);
    EXPECT_EQ(s.ParamsIndex, 0);
    EXPECT_EQ(s.AdatBazisURL, kDefaultAdatBazisURL);
    EXPECT_EQ(std::string(kDefaultAdatBazisURL).find("/ab/AB-VordexDir.txt") != std::string::npos, true);
    EXPECT_FALSE(s.FontRestored);
    EXPECT_TRUE(s.SorosBeallNev.empty());
    // Loading alone leaves no Vordex.ini behind; it takes the save below to create it.
    EXPECT_FALSE(std::filesystem::exists(initDir / "Vordex.ini"));

    // The first exit writes both files.
    s.BeallitasokMentese();
    // The font record is a binary file of fixed size, so a changed length means a changed file
    // format.
    EXPECT_EQ(std::filesystem::file_size(initDir / "LastFont.vdi"), 84u);
    EXPECT_TRUE(std::filesystem::exists(initDir / "Vordex.ini"));
}

TEST_F(SettingsFixture, FreshAccountWithoutADataFolder)
{
    // Takes away the parent of the working directory as well, so loading has two levels to create
    // instead of one.
    std::filesystem::remove_all(home.data);
    auto s = make();
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    EXPECT_TRUE(std::filesystem::is_directory(initDir));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFixture, UserCopiesAreNeverReplaced)
{
    // One of the three files is already there. Copying is decided file by file: Codes.ini keeps
    // the user's bytes while the absent Seq.ini still arrives from the program folder.
    writeInit("Codes.ini", "[MINE]\r\n");
    auto s = make();
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    EXPECT_EQ(file("Codes.ini"), "[MINE]\r\n");
    EXPECT_EQ(file("Seq.ini"), "[R13]\r\nDXFVer=R13\r\n");
}

TEST_F(SettingsFixture, SaveAndLoadGiveBackEveryValue)
{
    auto s = make();
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    // The values differ from those of a first start, for example SeqIndex 2 instead of 0 and
    // ControlPanelVisible false instead of true. A value that is not saved or not read back would
    // therefore show up as its default.
    s.SorosBeallNev = "Tornado";
    s.Port = {"COM2", "9600,e,7,2", 13};
    // The accented letters check that text survives the conversion to the file's encoding and
    // back.
    s.ForrasDir = "/műhely/forrás";
    s.NCKodDir = "/műhely/nc";
    s.AdatBazisURL = "http://szerver/ab/AB-VordexDir.txt";
    s.CodeFilter = "NC (*.nc;*.vdo)|*.nc;*.vdo";
    s.ControlPanelVisible = false;
    s.FlowControlWindow = true;
    s.SyntaxColouring = false;
    s.SeqIndex = 2;
    s.ParamsIndex = 5;
    s.Font.faceName = "Liberation Mono";
    s.Font.height = -16;
    s.Font.size = 12;
    s.Font.style = FontRecord::Italic;
    s.Font.color = 0x000000FF;
    s.BeallitasokMentese();

    IniFile ini(initDir / "Vordex.ini");
    EXPECT_EQ(ini.readString("CodeFilter", "Filter", ""), s.CodeFilter);
    // The filter stands in quotes in the raw file, while readString above returns it without them.
    EXPECT_NE(file("Vordex.ini").find("Filter=\"NC (*.nc;*.vdo)|*.nc;*.vdo\""), std::string::npos);
    EXPECT_EQ(ini.readString("NCDir", "Tornado", ""), "/műhely/nc");
    // The list also fixes the order of the sections. Window and RecentFiles are absent because
    // this run set neither.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"RS232", "LastDir", "AdatBazis", "NCDir", "CodeFilter",
                                                        "ControlPanel", "FlowControlWindow", "Editor", "WindowIndex"}));

    auto t = make();
    portCalls = 0;
    ASSERT_TRUE(t.BeallitasokBetoltese("", portOk));
    // The saved setup is complete, so loading tries the port once.
    EXPECT_EQ(portCalls, 1);
    EXPECT_EQ(t.SorosBeallNev, "Tornado");
    EXPECT_EQ(t.Port.PortNev, "COM2");
    EXPECT_EQ(t.Port.PortInit, "9600,e,7,2");
    EXPECT_EQ(t.Port.VegeKarakter, 13);
    EXPECT_EQ(t.ForrasDir, s.ForrasDir);
    EXPECT_EQ(t.NCKodDir, s.NCKodDir);
    EXPECT_EQ(t.AdatBazisURL, s.AdatBazisURL);
    EXPECT_EQ(t.CodeFilter, s.CodeFilter);
    EXPECT_FALSE(t.ControlPanelVisible);
    EXPECT_TRUE(t.FlowControlWindow);
    EXPECT_FALSE(t.SyntaxColouring);
    EXPECT_EQ(t.SeqIndex, 2);
    EXPECT_EQ(t.ParamsIndex, 5);
    EXPECT_TRUE(t.FontRestored);
    EXPECT_EQ(t.Font, s.Font);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SettingsFixture, NCDirectoryPerSetupOnlyWhenThePortOpens)
{
    // LastChar is out of range for one byte, and the NCDir key is spelled tornado although the
    // setup is Tornado, so the lookup has to ignore case.
    writeInit("Vordex.ini",
              "[RS232]\r\nSorosBeallNev=Tornado\r\nPortName=COM2\r\nPortInit=9600,e,7,2\r\nLastChar=300\r\n"
              "[LastDir]\r\nCode=/last\r\n[NCDir]\r\ntornado=/per-setup\r\n");
    {
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
        // 300 - 256 = 44.
        EXPECT_EQ(s.Port.VegeKarakter, 44);  // low 8 bits of 300
        EXPECT_EQ(s.NCKodDir, "/per-setup");
    }
    {
        auto s = make();
        // Same file, but the port does not open: the folder kept for the setup is passed over and
        // LastDir's Code is used.
        ASSERT_TRUE(s.BeallitasokBetoltese("", portFails));
        EXPECT_EQ(s.NCKodDir, "/last");
        EXPECT_EQ(s.SorosBeallNev, "Tornado");  // kept as read
        // NCDirMentese writes under the setup's name, keeping other keys.
        s.NCDirMentese("/new");
        // The setup's name survived the failed port, which is why NCDirMentese had a key to write
        // under.
        EXPECT_EQ(IniFile(initDir / "Vordex.ini").readString("NCDir", "Tornado", ""), "/new");
        EXPECT_EQ(IniFile(initDir / "Vordex.ini").readString("LastDir", "Code", ""), "/last");
    }
}

TEST_F(SettingsFixture, IncompleteSetupOpensNoPort)
{
    // PortInit and LastChar are not there. The incomplete setup is dropped as a whole, so its name
    // is cleared too and no port is tried.
    writeInit("Vordex.ini", "[RS232]\r\nSorosBeallNev=Tornado\r\nPortName=COM2\r\n");
    auto s = make();
    portCalls = 0;
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    EXPECT_EQ(portCalls, 0);
    EXPECT_TRUE(s.SorosBeallNev.empty());
    s.NCDirMentese("/x");  // no setup: nothing written
    EXPECT_FALSE(IniFile(initDir / "Vordex.ini").sectionExists("NCDir"));
}

TEST_F(SettingsFixture, MachineFromTheCommandLine)
{
    {
        auto s = make();
        portCalls = 0;
        // The name is matched to [Tornado] without regard to case, but SorosBeallNev keeps the
        // spelling given on the command line.
        ASSERT_TRUE(s.BeallitasokBetoltese("TORNADO", portOk));
        EXPECT_EQ(portCalls, 1);
        EXPECT_EQ(s.SorosBeallNev, "TORNADO");
        EXPECT_EQ(s.Port.PortNev, "COM2");
        EXPECT_EQ(s.Port.PortInit, "9600,e,7,2");
        EXPECT_EQ(s.Port.VegeKarakter, 13);
    }
    {
        // A setup present without its keys takes the setup defaults.
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("Fele", portOk));
        EXPECT_EQ(s.Port.PortNev, "COM1");
        EXPECT_EQ(s.Port.PortInit, "1200,n,5,1");
        EXPECT_EQ(s.Port.VegeKarakter, 20);
    }
    {
        // A machine without a setup: no port, and the next start opens none either.
        writeInit("Vordex.ini", "[RS232]\r\nSorosBeallNev=Tornado\r\nPortName=COM2\r\nPortInit=9600,e,7,2\r\n");
        // The machine named at the start wins over the Tornado setup recorded in Vordex.ini, even
        // though that machine is unknown and leaves no setup at all.
        auto s = make();
        portCalls = 0;
        ASSERT_TRUE(s.BeallitasokBetoltese("Nincsilyen", portOk));
        EXPECT_EQ(portCalls, 0);
        EXPECT_TRUE(s.SorosBeallNev.empty());
        EXPECT_TRUE(s.Port.PortNev.empty());
        s.BeallitasokMentese();
        IniFile ini(initDir / "Vordex.ini");
        // The default "x" would come back if the key were gone. Getting "" proves that the key is
        // present and was emptied, which is what keeps the next start from opening Tornado's port.
        EXPECT_EQ(ini.readString("RS232", "SorosBeallNev", "x"), "");
        EXPECT_EQ(ini.readString("RS232", "PortName", "x"), "");
        EXPECT_EQ(ini.readString("RS232", "PortInit", "x"), "");
    }
}

TEST_F(SettingsFixture, FilterTxtPaths)
{
    const std::string filterTxt = (initDir / "Filter.txt").string();
    // An absent filterTxtBytes means that Filter.txt does not exist, while an empty string means
    // that it exists with no content. The two end differently: the first creates the file and
    // gives the built-in filter, the second shows no box and gives the designed one.
    struct Case {
        const char* what;
        std::optional<std::string> filterTxtBytes;
        std::string expectedFilter;
        std::vector<std::string> messages;
        std::string fileAfter;
    } cases[] = {
        {"missing file is created", std::nullopt, kBuiltInFilter,
         {"Vordex - Figyelem!|A(z) " + filterTxt + " állomány nem létezik!",
          "Vordex - Figyelem!|A(z) " + filterTxt + " állomány létrehozva!"},
         utf8ToCp1250(std::string(kBuiltInFilter)) + "\r\n"},
        {"line without ';' keeps the designed filter", std::string("nothing here\r\n"), kDesignedFilter, {},
         "nothing here\r\n"},
        {"line with ';' is taken", std::string("A (*.a;*.b)|*.a;*.b\r\nsecond\r\n"), "A (*.a;*.b)|*.a;*.b", {},
         "A (*.a;*.b)|*.a;*.b\r\nsecond\r\n"},
        {"empty file", std::string(""), kDesignedFilter, {}, ""},
    };
    for (const auto& c : cases) {
        // Removes the Filter.txt of the case before, which would otherwise be found by a case that
        // expects none.
        std::filesystem::remove_all(initDir);
        writeInit("Vordex.ini", "[CodeFilter]\r\nFilter=\r\n");  // present but empty: no ';'
        if (c.filterTxtBytes)
            writeInit("Filter.txt", *c.filterTxtBytes);
        dialogs.shown.clear();
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("", portOk)) << c.what;
        EXPECT_EQ(s.CodeFilter, c.expectedFilter) << c.what;
        EXPECT_EQ(texts(), c.messages) << c.what;
        // A created file must be in code page 1250, where the á of "állomány" is the single byte
        // 0xE1 and not the two bytes of UTF-8. Files that were already there must come out
        // unchanged.
        EXPECT_EQ(file("Filter.txt"), c.fileAfter) << c.what;
    }
}

#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST_F(SettingsFixture, FilterTxtThatCannotBeCreated)
{
    writeInit("Vordex.ini", "[CodeFilter]\r\nFilter=no semicolon\r\n");
    // The link's target lies in folders that do not exist. A check for the file follows the link
    // and finds nothing, and opening it for writing fails, so both the "does not exist" and the
    // "cannot create" paths are taken.
    std::filesystem::create_symlink(dir.path() / "nowhere/at/all", initDir / "Filter.txt");
    auto s = make();
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    const std::string name = (initDir / "Filter.txt").string();
    // In order: the file does not exist, the reason why creating it failed, and the closing notice
    // that it was not created.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, "A(z) " + name + " állomány nem létezik!");
    EXPECT_EQ(dialogs.shown[1].text, "Hiba a(z) " + name + " állomány létrehozásánál!\nAz állomány vagy a könyvtár nem létezik.");
    EXPECT_EQ(dialogs.shown[2].text, "A(z) " + name + " állományt nem sikerült létrehozni!");
    EXPECT_EQ(dialogs.shown[2].title, "Vordex - Figyelem!");
    // Failing to write the file does not cost the user the filter: the run goes on with the
    // built-in one.
    EXPECT_EQ(s.CodeFilter, kBuiltInFilter);
}
#endif

TEST_F(SettingsFixture, StartUpFailuresStopTheProgram)
{
    // Closes each of the three failures below, after a first box that names the particular cause.
    const std::string finalBox = "Vordex - Sikertelen beállítások|Környezeti változók beállításai nem sikerültek.\n"
                                 "A program leáll.\nKérem, lépjen kapcsolatba a szoftver készítőjével.";
    {
        // No data folder can be named, so there is nothing to derive InitDir from.
        auto s = make([] { return std::nullopt; });
        EXPECT_FALSE(s.BeallitasokBetoltese("", portOk));
        EXPECT_EQ(texts(), (std::vector<std::string>{
                               "Vordex - Sikertelen InitDir generálás|Application Data könyvtár nevét nem találtam!\n"
                               "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
                               "Folders->AppData",
                               finalBox}));
        // texts() drops the icon, so it is checked here.
        EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::Error);
    }
    {
        dialogs.shown.clear();
        // A regular file stands where the data folder should be, so the Vordex directory cannot be
        // created beneath it.
        dir.write("afile", "x");
        auto blocked = dir.path() / "afile";
        auto s = make([blocked] { return std::optional(blocked); });
        EXPECT_FALSE(s.BeallitasokBetoltese("", portOk));
        EXPECT_EQ(texts(), (std::vector<std::string>{
                               "Vordex - InitDir létrehozása sikertelen|" + (blocked / "Vordex").string(), finalBox}));
    }
    {
        dialogs.shown.clear();
        std::filesystem::create_directories(dir.path() / "regdir/registry.ini");  // a folder where the file should be
        Registry broken(dir.path() / "regdir/registry.ini");
        // Filled by hand because make() would put in the fixture's working registry. appData keeps
        // its default, which leads to the same faked data folder, as the initDir in the expected
        // text shows.
        Beallitasok::Environment env;
        env.dialogs = &dialogs;
        env.registry = &broken;
        env.programDir = prog;
        Beallitasok s(env);
        EXPECT_FALSE(s.BeallitasokBetoltese("", portOk));
        EXPECT_EQ(texts(), (std::vector<std::string>{"Vordex - Sikertelen Kulcs bejegyzés a Registry-be|"
                                                     "HKEY_CURRENT_USER\\Software\\Vordex\\InitDir\n" +
                                                         initDir.string(),
                                                     finalBox}));
    }
}

TEST_F(SettingsFixture, RecordedWorkingDirectory)
{
    // Recorded and present: used as it is.
    auto custom = dir.path() / "custom";
    // The four runs below share the fixture's registry, and each starts from the InitDir value
    // written or left there before it.
    std::filesystem::create_directories(custom);
    registry.writeString(kRegistryKey, "InitDir", custom.string());
    {
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
        EXPECT_EQ(s.InitDir, custom.string());
        // The program's files are copied to a recorded directory just as to a derived one.
        EXPECT_TRUE(std::filesystem::exists(custom / "Codes.ini"));
    }
    // Recorded but deleted: made again.
    std::filesystem::remove_all(custom);
    {
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
        // Just the last folder was gone and its parent still exists, so the recorded path can be
        // kept.
        EXPECT_TRUE(std::filesystem::is_directory(custom));
    }
    // Recorded where it can no longer be made: a fresh one under the data folder.
    registry.writeString(kRegistryKey, "InitDir", (dir.path() / "gone/parent/Vordex").string());
    {
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
        // Here the parents of the recorded path are absent too. It is given up for the derived
        // directory, and the registry must be rewritten or the next start would meet the dead path
        // again.
        EXPECT_EQ(s.InitDir, initDir.string());
        EXPECT_EQ(registry.readString(kRegistryKey, "InitDir"), initDir.string());
    }
    // An empty value is derived again.
    registry.writeString(kRegistryKey, "InitDir", "");
    {
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
        EXPECT_EQ(s.InitDir, initDir.string());
    }
    // None of these recoveries may bother the user with a box.
    EXPECT_TRUE(dialogs.shown.empty());
}

// A Vordex.ini that is there but cannot be read is ignored without a message
// box and never written during the run: not by the NC folder of a setup, not
// at exit. Only the status-bar line names it.
TEST_F(SettingsFixture, UnreadableVordexIniSurvivesTheRun)
{
    // Begins with valid settings and then passes the limit with a comment of kSizeLimit
    // characters. A reader that merely cut the text off would still pick up /kept, which the check
    // for an empty NCKodDir would catch.
    const std::string oversized = "[LastDir]\r\nCode=/kept\r\n;" + std::string(IniFile::kSizeLimit, 'x') + "\r\n";
    // The same settings as Windows Notepad saves them "Unicode" (UTF-16 LE)
    // or "Unicode big endian".
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    // Widens each ASCII character to two bytes: '[' becomes 5B 00 in little endian and 00 5B in
    // big endian.
    for (char c : std::string("[LastDir]\r\nCode=/kept\r\n")) {
        utf16le += std::string{c, '\0'};
        utf16be += std::string{'\0', c};
    }
    // The returned function holds its own copy of the content, so it can be called later from the
    // table.
    const auto bytes = [](const std::string& content) {
        return [content](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << content; };
    };
    // The text with NUL bytes needs its length given, 23 bytes of settings plus 4 NULs = 27,
    // because a plain literal would end at the first NUL.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
#ifndef _WIN32  // Windows has no named pipes in the file system
        {"fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
#endif
        {"UTF-16 LE", bytes(utf16le)},
        {"UTF-16 BE", bytes(utf16be)},
        {"NUL bytes", bytes(std::string("[LastDir]\r\nCode=/kept\r\n\0\0\0\0", 27))},
        {"over the limit", bytes(oversized)},
    };
    for (const Case& c : cases) {
        const std::filesystem::path ini = initDir / "Vordex.ini";
        // The case before may have left a folder or a pipe under this name, so the entry is
        // removed whatever its type.
        std::filesystem::remove_all(ini);
        std::filesystem::create_directories(initDir);
        c.make(ini);
        const auto type = std::filesystem::status(ini).type();
        // Contents are read for regular files alone. Opening the named pipe for reading would
        // block, as nothing writes to it.
        const std::string before = type == std::filesystem::file_type::regular ? file("Vordex.ini") : "";
        auto s = make();
        ASSERT_TRUE(s.BeallitasokBetoltese("", portOk)) << c.name;
        EXPECT_EQ(s.NCKodDir, "") << c.name;  // the defaults
        EXPECT_EQ(s.unreadableFilesMessage(), "A(z) Vordex.ini nem olvasható, ezért nem íródik felül.") << c.name;
        // Without a setup name NCDirMentese writes nothing anyway. Giving one makes sure that it
        // is the unreadable file that holds the write back.
        s.SorosBeallNev = "Tornado";
        s.Port = {"COM2", "9600,e,7,2", 13};
        s.NCDirMentese("/nc");
        s.BeallitasokMentese();
        // A folder or pipe must not have been replaced by a regular file either.
        EXPECT_EQ(std::filesystem::status(ini).type(), type) << c.name;
        if (type == std::filesystem::file_type::regular) {
            // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both contents,
            // one of which is larger than kSizeLimit.
            EXPECT_TRUE(file("Vordex.ini") == before) << c.name;  // byte for byte
        }
        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
    }
    EXPECT_TRUE(std::filesystem::exists(initDir / "LastFont.vdi"));  // the font is written as ever
}

// Settings files kept elsewhere and linked into the working directory stay
// links: their targets get the new values.
#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST_F(SettingsFixture, LinkedSettingsFilesStayLinks)
{
    writeInit("Vordex.ini", "");
    auto first = make();
    ASSERT_TRUE(first.BeallitasokBetoltese("", portOk));
    // Saves once so that both files exist and can be moved away below.
    first.BeallitasokMentese();
    std::filesystem::create_directories(dir.path() / "dotfiles");
    for (const char* name : {"Vordex.ini", "LastFont.vdi"}) {
        // The real file moves to dotfiles and a link takes its old name, so the next load and save
        // go through the link.
        std::filesystem::rename(initDir / name, dir.path() / "dotfiles" / name);
        std::filesystem::create_symlink(dir.path() / "dotfiles" / name, initDir / name);
    }

    auto s = make();
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    s.NCKodDir = "/linked/nc";
    s.Font.faceName = "Liberation Mono";
    s.BeallitasokMentese();
    for (const char* name : {"Vordex.ini", "LastFont.vdi"})
        EXPECT_TRUE(std::filesystem::is_symlink(initDir / name)) << name;
    // Read from the target itself: a save that replaced the link with a new file would leave the
    // old value here.
    EXPECT_EQ(IniFile(dir.path() / "dotfiles/Vordex.ini").readString("LastDir", "Code", ""), "/linked/nc");
    // LastFont.vdi is binary, so its new content is checked by loading it once more through the
    // link.
    auto again = make();
    ASSERT_TRUE(again.BeallitasokBetoltese("", portOk));
    EXPECT_EQ(again.Font.faceName, "Liberation Mono");
}
#endif

TEST_F(SettingsFixture, EveryUnreadableSettingsFileIsNamed)
{
    // A folder under the file's name makes it unreadable, and also keeps the program's copy from
    // taking its place.
    std::filesystem::create_directories(initDir / "Codes.ini");
    std::filesystem::create_directories(initDir / "RS232.ini");
    writeInit("Vordex.ini", "[LastDir]\r\nCode=/c\r\n");
    auto s = make();
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    // RS232.ini is named before Codes.ini although it was made second, so the order does not
    // follow creation. The sentences are joined by one space.
    EXPECT_EQ(s.unreadableFilesMessage(),
              "A(z) RS232.ini nem olvasható, ezért nem íródik felül. "
              "A(z) Codes.ini nem olvasható, ezért nem íródik felül.");
    s.NCKodDir = "/d";
    s.BeallitasokMentese();  // a readable Vordex.ini is written as before
    EXPECT_EQ(IniFile(initDir / "Vordex.ini").readString("LastDir", "Code", ""), "/d");
}

// The window's place and the recent files ride along in Vordex.ini; a run
// that had neither leaves no trace of them.
TEST_F(SettingsFixture, WindowPlaceAndRecentFilesSurviveARestart)
{
    auto first = make();
    ASSERT_TRUE(first.BeallitasokBetoltese("", portOk));
    // Window is optional: empty means that no place has been recorded yet, and saving then leaves
    // its section out.
    EXPECT_FALSE(first.Window);
    EXPECT_TRUE(first.Recent.empty());
    first.BeallitasokMentese();
    EXPECT_FALSE(IniFile(initDir / "Vordex.ini").sectionExists("Window"));
    EXPECT_FALSE(IniFile(initDir / "Vordex.ini").sectionExists("RecentFiles"));

    auto s = make();
    ASSERT_TRUE(s.BeallitasokBetoltese("", portOk));
    // The negative last value checks that a sign survives the text form in the file.
    s.Window = WindowGeometry{10, 20, 900, 700, true, -5};
    s.Recent.add("/gyartas/a.vds", EditorSide::Forras);
    s.Recent.add("/gyartas/a.nc", EditorSide::NCKod);
    s.BeallitasokMentese();

    auto again = make();
    ASSERT_TRUE(again.BeallitasokBetoltese("", portOk));
    EXPECT_EQ(again.Window, s.Window);
    // Compares whole entries, so the order of the list counts as well as its content.
    EXPECT_EQ(again.Recent.entries(), s.Recent.entries());
}
