/*
 * Exercises TText, which reads and writes text files line by line, mostly on files in a temporary
 * directory and with scripted dialogs answering for the user. Reading goes Megnyit, Olvas until
 * Vege, Bezar; writing goes Uj, Ir, Bezar. Most failures come back as false with a message
 * recorded in the dialogs' shown list, so the tests check both. Large random files are compared
 * with a separate working of the line rules on the whole text.
 */
#include "core/textio/TText.h"
#include "tests/support/TempDir.h"
#include "core/textio/Cp1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <string_view>

using namespace vordex;
using vordex::test::TempDir;

namespace {

// Reads the file through the copying Olvas. Vege is asked before each read because a read past the
// end also succeeds, with an empty line, and so could not end the loop.
std::vector<std::string> readAll(const std::string& file, ScriptedDialogs& dialogs)
{
    TText t(dialogs);
    EXPECT_TRUE(t.Megnyit(file));
    std::vector<std::string> lines;
    std::string line;
    while (!t.Vege()) {
        EXPECT_TRUE(t.Olvas(line));
        lines.push_back(line);
    }
    EXPECT_TRUE(t.Bezar());
    return lines;
}

const DialogMessage& last(const ScriptedDialogs& d) { return d.shown.back(); }

} // namespace

TEST(TText, LineEndRules)
{
    using Lines = std::vector<std::string>;
    // The literals are split after \x1A because a hex escape takes in all hex digits that follow,
    // and the c or a would become part of it.
    struct Case { std::string bytes; Lines lines; } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},                  // last line without an end
        {"a\rb\r\nc", {"ab", "c"}},              // lone CR is left out, the line goes on
        {"a\r\r\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\nb\x1A" "c\nd\n", {"a", "b"}},       // Ctrl+Z ends the file
        {"\x1A" "abc", {}},
        {"", {}},
        {"G1 X\xF5\r\n", {"G1 Xő"}},             // ANSI text arrives as UTF-8
    };
    TempDir dir;
    for (const auto& c : cases) {
        ScriptedDialogs d;
        auto file = dir.write("f.txt", c.bytes);
        EXPECT_EQ(readAll(file.string(), d), c.lines) << c.bytes;
        EXPECT_TRUE(d.shown.empty());
    }
}

TEST(TText, ReadingPastTheEndGivesEmptyLines)
{
    TempDir dir;
    auto file = dir.write("f.txt", "only\r\n");
    ScriptedDialogs d;
    TText t(d);
    ASSERT_TRUE(t.Megnyit(file.string()));
    std::string s;
    EXPECT_TRUE(t.Olvas(s));
    EXPECT_EQ(s, "only");
    EXPECT_TRUE(t.Vege());
    // The leftover value shows that a read past the end clears the string.
    s = "x";
    EXPECT_TRUE(t.Olvas(s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(t.Olvas(s));
    EXPECT_TRUE(d.shown.empty());
}

TEST(TText, WritesAnsiWithCrLf)
{
    TempDir dir;
    ScriptedDialogs d;
    TText t(d);
    std::string name = dir.str("out.vdo");
    ASSERT_TRUE(t.Uj(name));
    EXPECT_TRUE(t.Nyitva);
    EXPECT_TRUE(t.Ir("%"));
    EXPECT_TRUE(t.Ir("(Árvíztűrő)"));
    EXPECT_TRUE(t.Ir(""));
    EXPECT_TRUE(t.Bezar());
    EXPECT_FALSE(t.Nyitva);
    // In code page 1250 each accented letter is one byte, ő being F5, and the empty line still
    // gets its CR LF.
    EXPECT_EQ(dir.read("out.vdo"), "%\r\n(\xC1rv\xEDzt\xFBr\xF5)\r\n\r\n");
    EXPECT_FALSE(t.Bezar());  // second close: false, no message
    EXPECT_TRUE(d.shown.empty());
}

// Lines of every length around the word size with one character beyond
// ASCII at every position: converted whole, as the code page converts them.
TEST(TText, WritesEveryNonAsciiPositionConverted)
{
    TempDir dir;
    ScriptedDialogs d;
    TText t(d);
    ASSERT_TRUE(t.Uj(dir.str("out.vdo")));
    std::string expected;
    for (std::size_t n = 1; n <= 20; ++n)
        for (std::size_t at = 0; at < n; ++at) {
            // Putting the two-byte ő in place of one X makes n + 1 bytes of UTF-8, which shrink to
            // n again in the code page. For n = 1 the line is ő alone.
            std::string line(n, 'X');
            line.replace(at, 1, "\u0151");  // ő
            ASSERT_TRUE(t.Ir(line));
            expected += utf8ToCp1250(line) + "\r\n";
        }
    ASSERT_TRUE(t.Bezar());
    EXPECT_EQ(dir.read("out.vdo"), expected);
}

TEST(TText, OverwriteQuestion)
{
    TempDir dir;
    std::string name = dir.write("x.vdo", "old").string();
    {
        ScriptedDialogs d;
        d.answers = {DialogAnswer::No};
        TText t(d);
        EXPECT_FALSE(t.Uj(name));
        EXPECT_FALSE(t.Nyitva);
        // The question is the one message: a No makes Uj return false without an error on top.
        ASSERT_EQ(d.shown.size(), 1u);
        EXPECT_EQ(d.shown[0].title, "Vordex - Figyelem!");
        EXPECT_EQ(d.shown[0].text, "A(z) " + name + " állomány már létezik! Felülírjam?");
        EXPECT_EQ(d.shown[0].buttons, DialogButtons::YesNo);
        EXPECT_EQ(d.shown[0].icon, DialogIcon::Warning);
        EXPECT_EQ(dir.read("x.vdo"), "old");
    }
    {
        ScriptedDialogs d;
        d.answers = {DialogAnswer::Yes};
        TText t(d);
        EXPECT_TRUE(t.Uj(name));
        EXPECT_TRUE(t.Ir("new"));
        EXPECT_EQ(dir.read("x.vdo"), "old");  // replaced only once closed whole
        EXPECT_TRUE(t.Bezar());
        EXPECT_EQ(dir.read("x.vdo"), "new\r\n");
    }
}

TEST(TText, ErrorMessages)
{
    TempDir dir;
    const std::string missing = dir.str("nincs.txt");
    const std::string badDir = dir.str("nincs/uj.vdo");
    // A folder on the way that is a file fails for root too.
    const std::string fileAsFolder = dir.write("fajl", "x").string() + "/uj.vdo";
    std::string longName = dir.str();
    // Each added folder name has 40 characters, well within the usual limit for a single name, so
    // it is the length of the whole path that is too much.
    while (longName.size() <= TText::MaxNameLength)
        longName += "/" + std::string(40, 'a');

    // Each operation runs on a fresh TText, which must stay closed and show one error. The two
    // spaces in the closed-file messages enclose an empty name, as no file has been opened yet.
    struct Case {
        const char* what;
        std::function<bool(TText&)> op;
        std::string text;
    } cases[] = {
        {"open missing", [&](TText& t) { return t.Megnyit(missing); }, "A(z) " + missing + " állomány nem létezik!"},
        {"open folder", [&](TText& t) { return t.Megnyit(dir.str()); },
         "Hiba a(z) " + dir.str() + " állomány megnyitásánál!"},
        {"create in missing folder", [&](TText& t) { return t.Uj(badDir); },
         "Hiba a(z) " + badDir + " állomány létrehozásánál!\nAz állomány vagy a könyvtár nem létezik."},
        {"create below a file", [&](TText& t) { return t.Uj(fileAsFolder); },
         "Hiba a(z) " + fileAsFolder + " állomány létrehozásánál!\nAz állomány vagy a könyvtár nem létezik."},
        {"create long name", [&](TText& t) { return t.Uj(longName); },
         "Hiba a(z) " + longName + " állomány létrehozásánál!\nAz állomány neve vagy elérési útja túl hosszú."},
        {"read closed", [&](TText& t) { std::string s; return t.Olvas(s); }, "Hiba a(z)  olvasásakor!"},
        {"write closed", [&](TText& t) { return t.Ir("x"); }, "Hiba a(z)  írásakor!"},
    };
    for (auto& c : cases) {
        ScriptedDialogs d;
        TText t(d);
        EXPECT_FALSE(c.op(t)) << c.what;
        EXPECT_FALSE(t.Nyitva) << c.what;
        ASSERT_EQ(d.shown.size(), 1u) << c.what;
        EXPECT_EQ(last(d).text, c.text) << c.what;
        EXPECT_EQ(last(d).title, "Vordex - Figyelem!");
        EXPECT_EQ(last(d).icon, DialogIcon::Error);
        EXPECT_EQ(last(d).buttons, DialogButtons::Ok);
    }
}

TEST(TText, LongExistingNameFailsToOpen)
{
    TempDir dir;
    std::filesystem::path p = dir.path();
    while (p.string().size() <= TText::MaxNameLength)
        p /= std::string(40, 'b');
    // The path has to exist, or the failure could be put down to a missing file, which has a
    // message of its own.
    std::filesystem::create_directories(p);
    p /= "f.txt";
    { std::ofstream(p) << "x\n"; }
    ScriptedDialogs d;
    TText t(d);
    EXPECT_FALSE(t.Megnyit(p.string()));
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].text, "Hiba a(z) " + p.string() + " állomány megnyitásánál!");
}

TEST(TText, MissingFileLeavesStateAsItWas)
{
    TempDir dir;
    auto file = dir.write("a.txt", "x\n");
    ScriptedDialogs d;
    TText t(d);
    ASSERT_TRUE(t.Megnyit(file.string()));
    // The failed second open must not close the first file: reading goes on with its first line.
    EXPECT_FALSE(t.Megnyit(dir.str("nincs.txt")));
    EXPECT_TRUE(t.Nyitva);
    std::string s;
    EXPECT_TRUE(t.Olvas(s));
    EXPECT_EQ(s, "x");
}

TEST(TText, VegeOnAClosedFileIsAnIoError)
{
    ScriptedDialogs d;
    TText t(d);
    // Unlike Olvas and Ir on a closed file, Vege throws and shows no dialog.
    EXPECT_THROW(t.Vege(), TextFileError);
    EXPECT_TRUE(d.shown.empty());
}

TEST(TText, WriteErrorsAreReportedAndLeaveTheFileOpen)
{
    // On Linux, writes to /dev/full fail with the error for a full disk, so that case can be
    // tested without filling one.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    ScriptedDialogs d;
    d.answers = {DialogAnswer::Yes};  // /dev/full "exists"
    TText t(d);
    ASSERT_TRUE(t.Uj("/dev/full"));
    bool failed = false;
    const std::string line(1000, 'x');
    // Written text is buffered, so the error may come some calls after the first. The limit of 200
    // lines, about 200 KB, ends the loop if no error comes.
    for (int i = 0; i < 200 && !failed; ++i)
        failed = !t.Ir(line);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(t.Nyitva);
    EXPECT_EQ(last(d).text, "Hiba a(z) /dev/full írásakor!\nNincs elég hely a lemezen.");
    // The result is not checked here; what counts is the close that follows, which has to fail as
    // well.
    t.Ir("tail");
    EXPECT_FALSE(t.Bezar());  // the rest cannot be flushed either
    EXPECT_EQ(last(d).text, "Hiba a(z) /dev/full bezárásakor!\nNincs elég hely a lemezen.");
    EXPECT_TRUE(t.Nyitva);
}

namespace {

// The lines of a file by the rules, worked out on the whole text at once.
std::vector<std::string> linesByTheRules(std::string bytes)
{
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line feed opens no extra line: for "a\n" start becomes 2, the size, and the loop
    // ends after "a". Without one, end is the size and start passes it.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        std::erase(line, '\r');
        lines.push_back(cp1250ToUtf8(line));
        start = end + 1;
    }
    return lines;
}

// Like readAll, but through the Olvas that hands out views. Each line is copied before the next
// read, so the result does not depend on how long a view stays valid.
std::vector<std::string> readAllAsViews(const std::string& file, ScriptedDialogs& dialogs)
{
    TText t(dialogs);
    EXPECT_TRUE(t.Megnyit(file));
    std::vector<std::string> lines;
    std::string_view line;
    while (!t.Vege()) {
        EXPECT_TRUE(t.Olvas(line));
        lines.emplace_back(line);
        // The line is UTF-8 by now, where each byte of a character beyond ASCII has its top bit
        // set.
        const bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; });
        EXPECT_EQ(t.lineIsAscii(), ascii) << line;
    }
    EXPECT_TRUE(t.Bezar());
    return lines;
}

// Reads every line, asking before each to pass over the plain lines shorter
// than `length`; true when the lines read are `expected` with only such
// lines left out, in order.
bool readWithSkips(const std::string& file, const std::vector<std::string>& expected, std::size_t length)
{
    ScriptedDialogs d;
    TText t(d);
    if (!t.Megnyit(file))
        return false;
    std::vector<std::string> read;
    std::string_view line;
    while (!t.Vege()) {
        t.skipShortPlainLines(length);
        // The skip may have used up the file, and a read would then add an empty line that is not
        // in it.
        if (t.Vege())
            break;
        t.Olvas(line);
        read.emplace_back(line);
    }
    // Tells which lines may be missing: those shorter than length whose bytes are all from 0x20 to
    // 0x7F. A tab or another control byte means the line has to be read, however short it is.
    const auto skippable = [&](const std::string& s) {
        return s.size() < length && std::all_of(s.begin(), s.end(), [](char c) {
                   return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80;
               });
    };
    // Counts the read lines matched so far. An expected line that is not the next read one must be
    // skippable. With length 3, expected "a", "long", "b" and read "long", the walk passes over a,
    // matches long, passes over b and ends with at = 1, the number of lines read. Taking the first
    // equal line is enough, since equal lines are equally skippable.
    std::size_t at = 0;
    for (const std::string& e : expected) {
        if (at < read.size() && read[at] == e)
            ++at;
        else if (!skippable(e))
            return false;
    }
    return at == read.size() && d.shown.empty();
}

} // namespace

TEST(TText, LinesHandedOutInPlaceFollowTheRules)
{
    // Files of several buffers: short and long lines, lines across the ends
    // of the buffer, CRs, tabs, other control bytes, the upper half of the
    // code page, and a Ctrl+Z in some of them.
    const char pieces[] = {'a', 'Z', '0', '7', ' ', '.', '-', '~', '\x7F', '\t', '\r', '\xF5', '\xC1', '\x01', '\n', '\n', '\n'};
    // The fixed seed gives the same files in each run, so a failing round can be repeated.
    std::mt19937 rng(1250);
    TempDir dir;
    for (int round = 0; round < 12; ++round) {
        std::string bytes;
        const std::size_t size = 100000 + rng() % 250000;
        while (bytes.size() < size) {
            // About a quarter of the runs have up to 299 bytes, the others up to 11. A run can
            // contain line feeds from pieces and so make several lines.
            const std::size_t length = rng() % 4 == 0 ? rng() % 300 : rng() % 12;
            for (std::size_t i = 0; i < length; ++i)
                bytes += rng() % 3 == 0 ? pieces[rng() % sizeof pieces] : static_cast<char>('A' + rng() % 26);
            bytes += rng() % 5 == 0 ? "\r\n" : "\n";
        }
        // Rounds 1, 4, 7 and 10 get a Ctrl+Z within the last 999 bytes or at the very end. Rounds
        // 2, 6 and 10 get an unfinished last line, which in round 10 lies behind the Ctrl+Z and
        // must not be read.
        if (round % 3 == 1)
            bytes.insert(bytes.size() - rng() % 1000, 1, '\x1A');
        if (round % 4 == 2)
            bytes += "last line without an end";
        ScriptedDialogs d;
        auto file = dir.write("f.txt", bytes);
        const auto expected = linesByTheRules(bytes);
        EXPECT_EQ(readAllAsViews(file.string(), d), expected) << "round " << round;
        EXPECT_EQ(readAll(file.string(), d), expected) << "round " << round;
        EXPECT_TRUE(d.shown.empty());
        // Short plain lines passed over between the reads lose nothing else.
        EXPECT_TRUE(readWithSkips(file.string(), expected, 1 + round % 9)) << "round " << round;
    }
}

// Both forms of Olvas move the same position in the file, so they can alternate without losing or
// repeating a line.
TEST(TText, LinesInPlaceMixWithCopiedLines)
{
    TempDir dir;
    auto file = dir.write("f.txt", "one\ntwo\r\nthree\n");
    ScriptedDialogs d;
    TText t(d);
    ASSERT_TRUE(t.Megnyit(file.string()));
    std::string_view view;
    std::string copy;
    EXPECT_TRUE(t.Olvas(view));
    EXPECT_EQ(view, "one");
    EXPECT_TRUE(t.Olvas(copy));
    EXPECT_EQ(copy, "two");
    EXPECT_TRUE(t.Olvas(view));
    EXPECT_EQ(view, "three");
    EXPECT_TRUE(t.Vege());
    EXPECT_TRUE(t.Olvas(view));  // past the end: empty lines
    EXPECT_EQ(view, "");
    EXPECT_TRUE(d.shown.empty());
}

TEST(TText, ReadingAClosedFileInPlaceIsAnError)
{
    ScriptedDialogs d;
    TText t(d);
    std::string_view line = "old";
    EXPECT_FALSE(t.Olvas(line));
    // A failed read empties the view too, so the old text does not pass for a line.
    EXPECT_EQ(line, "");
    ASSERT_EQ(d.shown.size(), 1u);
    EXPECT_EQ(d.shown[0].text, "Hiba a(z)  olvasásakor!");
}
