#include "core/codegen/TForr.h"
#include "tests/core/codegen/CodegenSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace vordex;
using namespace vordex::test;

namespace {

const std::string kDrawing = drawingText({{{{0, 0, 0, 0}, {10, 0, 0, 0}}, 0, 0, 0}}, true);

} // namespace

TEST(TForr, CopiesLinesAndHandlesComments)
{
    Workshop w;
    w.codes["Teljes"] = millProfile();
    w.codes["Teljes"]["Megj"] = "1";
    RunResult r = w.run({"%", "g1 x1 ;elso", "  ; csak megjegyzes", "", "n10 (kezdő pont)",
                   "^code , teljes", "g1 x2 ;marad", "; ez is"});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.ncName, w.dir.str("prog.vdo"));
    // Before ^CODE the comment goes, the blank before it stays; after a
    // profile with Megj 1 everything is copied, upper case.
    EXPECT_EQ(r.nc, crlf({"%", "G1 X1 ", "N10 (KEZD\xD5 PONT)", "G1 X2 ;MARAD", "; EZ IS"}));  // Windows-1250
    EXPECT_TRUE(r.shown.empty());
}

TEST(TForr, ExtensionOfTheNCFile)
{
    struct Case { std::vector<std::string> source; std::string file; std::string nc; } cases[] = {
        {{"^^NcT", "G1"}, "prog.nct", "G1\r\n"},
        {{"^^mpf ;siemens", "G1"}, "prog.mpf", "G1\r\n"},
        {{"G1"}, "prog.vdo", "G1\r\n"},
        {{"", "^^NCT"}, "", ""},  // not the first line: an error
    };
    for (const auto& c : cases) {
        Workshop w;
        RunResult r = w.run(c.source);
        EXPECT_EQ(r.ok, !c.file.empty()) << c.source[0];
        if (!c.file.empty()) {
            EXPECT_EQ(r.ncName, w.dir.str(c.file));
            EXPECT_EQ(r.nc, c.nc);
        }
    }
}

TEST(TForr, ExtensionCannotLeaveTheSourceFolder)
{
    struct Case { const char* line; const char* shown; } cases[] = {
        {"^^/../../x", "^^/../../X"}, {"^^..", "^^.."}, {"^^.", "^^."},
        {"^^nc\\x", "^^NC\\X"},     {"^^c:x", "^^C:X"},   {"^^a/b", "^^A/B"},
    };
    for (const auto& c : cases) {
        Workshop w;
        RunResult r = w.run({c.line, "G1"});
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_TRUE(r.ncName.empty()) << c.line;
        ASSERT_EQ(r.shown.size(), 1u) << c.line;
        EXPECT_EQ(r.shown[0].title, "Vordex - Hibás parancs!");
        EXPECT_EQ(r.shown[0].text, std::string("1. sor: ") + c.shown);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.dir.path()), {}), 1) << c.line;  // init/ only
    }
}

TEST(TForr, EveryMessageNamesItsLine)
{
    struct Case { std::vector<std::string> source; std::string title; std::string text; } cases[] = {
        {{"G1", "^FOO,1"}, "Vordex - Hibás parancs!", "2. sor: ^FOO"},
        {{"G1", "G2", "^CODE"}, "Vordex - Hibás parancs!", "3. sor: ^CODE"},
        {{"^G55 X1,Y2"}, "Vordex - Hibás parancs!", "1. sor: ^G55 X1"},
        {{"^^NCT", "G1", "^^X"}, "Vordex - Hibás parancs!", "3. sor: ^^X"},
        {{"^code , nincs"}, "Vordex - Hiányos vagy helytelen paraméterek!", "1. sor: ^CODE,NINCS"},
        {{"^KONTUR,^G55,,,,,,R.DXF"}, "Vordex - ^KONTUR előzetes ^CODE nélkül!", "1. sor: ^KONTUR,^G55,,,,,,R.DXF"},
        {{"^CODE,MARO", "^KON , ,,,,,,NINCS.DXF"}, "Vordex - Hiba kontúr generálásánál!", "2. sor: ^KON,,,,,,,NINCS.DXF"},
        {{"^ZMAG, 2,5"}, "Vordex - Hiba biztonsági Z magasság megadásánál!!", "1. sor: ^ZMAG,2,5"},
        {{"^Z,abc"}, "Vordex - Hiba biztonsági Z magasság megadásánál!!", "1. sor: ^Z,ABC"},
    };
    for (const auto& c : cases) {
        Workshop w;
        RunResult r = w.run(c.source);
        EXPECT_FALSE(r.ok) << c.text;
        ASSERT_FALSE(r.shown.empty()) << c.text;
        const DialogMessage& m = r.shown.back();
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.icon, DialogIcon::None);
        EXPECT_EQ(m.buttons, DialogButtons::Ok);
        // Stopped at the first error, and no partial NC program is left.
        EXPECT_FALSE(r.ncExists) << c.text;
    }
}

TEST(TForr, CommandWordsAndParameters)
{
    Workshop w;
    w.drawing("r.dxf", kDrawing);
    // Leading parts and runs of the command names; blanks around commas.
    RunResult r = w.run({"^c, maro", "^ZMAG , 2.5", "^KONTUR^Z,^G55,F100,G0 Z5,^G55,,G0 Z5,r.dxf", "^CODE^KONTUR,Maro"});
    ASSERT_TRUE(r.ok) << (r.shown.empty() ? "" : r.shown[0].text);
    EXPECT_EQ(r.nc, crlf({"G0 X0 Y0", "Z2.5", "G1 Z0", "G1 F100 X10", "G0 Z5"}));
}

TEST(TForr, EmptyEditorCreatesNothing)
{
    Workshop w;
    RunResult r = w.run({});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(w.dir.path() / "prog.vdo"));
    EXPECT_TRUE(editorLines("").empty());
    EXPECT_EQ(editorLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TForr, OverwriteQuestion)
{
    Workshop w;
    w.dir.write("prog.vdo", "OLD\r\n");
    w.answers = {DialogAnswer::No};
    RunResult no = w.run({"G1"});
    EXPECT_FALSE(no.ok);
    ASSERT_EQ(no.shown.size(), 1u);
    EXPECT_EQ(no.shown[0].text, "A(z) " + w.dir.str("prog.vdo") + " állomány már létezik! Felülírjam?");
    EXPECT_EQ(no.nc, "OLD\r\n");
    w.answers = {DialogAnswer::Yes};
    RunResult yes = w.run({"G1"});
    EXPECT_TRUE(yes.ok);
    EXPECT_EQ(yes.nc, "G1\r\n");
}

TEST(TForr, WriteErrorStopsTheRun)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Small programs fail when the buffer is flushed at closing, large ones
    // at a later write: either way one message and a failed run.
    for (std::size_t lines : {3u, 20000u}) {
        Workshop w;
        std::filesystem::create_symlink("/dev/full", w.dir.path() / "prog.vdo");
        w.answers = {DialogAnswer::Yes};
        std::vector<std::string> source(lines, "G1 X1.234 Y5.678 Z-1");
        RunResult r = w.run(source);
        EXPECT_FALSE(r.ok) << lines;
        ASSERT_EQ(r.shown.size(), 2u) << lines;  // the overwrite question, then one error
        EXPECT_EQ(r.shown[1].title, "Vordex - Figyelem!");
        EXPECT_NE(r.shown[1].text.find("prog.vdo"), std::string::npos);
    }
}

TEST(TForr, UntitledSource)
{
    Workshop w;
    w.drawing("R.DXF", kDrawing);
    RunResult r = w.run({"^CODE,MARO", "^KONTUR,G0,,,G0,,,r.dxf"}, "Névtelen.vds");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.ncName, w.dir.str("Névtelen.vdo"));  // beside the drawings, in ForrasDir
    w.untitled = UntitledSource::Refuse;
    w.answers = {DialogAnswer::Yes};
    RunResult refused = w.run({"G1"}, "Névtelen.vds");
    EXPECT_FALSE(refused.ok);
    ASSERT_EQ(refused.shown.size(), 1u);
    EXPECT_EQ(refused.shown[0].title, "Vordex - Figyelem!");
    EXPECT_EQ(refused.shown[0].text, TForr::UntitledText);
}

// The NC file never takes the place of an input: the source itself
// ("^^vds", a source named *.vdo without "^^", a link to the source) or a
// drawing ("^^dxf" beside one of the source's name). Refused before anything
// is created or asked, on the line that named it.
#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST(TForr, NcFileNeverReplacesItsInput)
{
    struct Case {
        const char* name;
        std::string sourceName;
        std::vector<std::string> source;
        const char* line;
        const char* input;  // the file named in the message
    } cases[] = {
        {"^^ extension of the source", "prog.vds", {"^^vds", "G1 X1"}, "1. sor: ^^VDS", "prog.vds"},
        {"source named .vdo", "prog.vdo", {"g1 x1", "G1 X2"}, "1. sor: G1 X1", "prog.vdo"},
        {"a link to the source", "prog.vds", {"^^lnk", "G1 X1"}, "1. sor: ^^LNK", "prog.vds"},
        {"the drawing", "prog.vds", {"^^dxf", "^CODE,MARO", "^kontur , G0,,,G0,,,prog.dxf ;rajz"},
         "3. sor: ^KONTUR,G0,,,G0,,,PROG.DXF", "prog.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop w;
        const std::string source = w.dir.write(c.sourceName, "SAJAT\r\n").string();
        w.drawing("prog.dxf", kDrawing);
        std::filesystem::create_symlink(source, w.dir.path() / "prog.lnk");
        w.answers = {DialogAnswer::Yes};
        RunResult r = w.run(c.source, source);
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(r.shown.size(), 1u);  // no overwrite question: nothing is created
        EXPECT_EQ(r.shown[0].title, TForr::HibasParancs);
        EXPECT_EQ(r.shown[0].text, std::string(c.line) + "\n" + TForr::OwnInputText + w.dir.str(c.input));
        EXPECT_EQ(w.dir.read(c.sourceName), "SAJAT\r\n");
        EXPECT_EQ(w.dir.read("prog.dxf"), kDrawing);
        EXPECT_TRUE(std::filesystem::is_symlink(w.dir.path() / "prog.lnk"));
    }
}
#endif

// What a run refuses before it opens any file is known to the check before
// the run, with the same message; what only the run finds passes the check.
// The check itself creates nothing and asks nothing.
TEST(TForr, CheckBeforeRunSaysTheRunsFirstRefusals)
{
    struct Case {
        const char* name;
        std::vector<std::string> source;
        const char* sourceName;  // in the folder; "" for an untitled source
        bool refused;
    } cases[] = {
        {"unsafe extension", {"^^..", "G1"}, "prog.vds", true},
        {"untitled source", {"G1"}, "", true},
        {"NC file is the source", {"^^vds", "G1"}, "prog.vds", true},
        {"NC file is the drawing", {"^^dxf", "^CODE,MARO", "^KONTUR,G0,,,G0,,,prog.dxf"}, "prog.vds", true},
        {"empty program", {}, "prog.vds", false},
        {"whole program", {"^CODE,MARO", "^KONTUR,G0,,,G0,,,prog.dxf"}, "prog.vds", false},
        {"error on a later line", {"G1", "^KONTUR,G0,,,G0,,,prog.dxf"}, "prog.vds", false},
        {"existing NC file", {"^^nc", "G1"}, "prog.vds", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop w;
        w.untitled = UntitledSource::Refuse;
        w.drawing("prog.dxf", kDrawing);
        w.dir.write("prog.nc", "REGI\r\n");
        const std::string source = *c.sourceName ? w.dir.write(c.sourceName, "SAJAT\r\n").string() : "Névtelen.vds";
        w.answers = {DialogAnswer::No};
        RunResult checked = w.check(c.source, source);
        EXPECT_EQ(checked.ok, !c.refused);
        EXPECT_FALSE(std::filesystem::exists(w.dir.path() / "prog.vdo"));
        EXPECT_EQ(w.dir.read("prog.nc"), "REGI\r\n");
        if (!c.refused) {
            EXPECT_TRUE(checked.shown.empty());
            continue;
        }
        RunResult run = w.run(c.source, source);
        EXPECT_FALSE(run.ok);
        ASSERT_EQ(checked.shown.size(), 1u);
        ASSERT_EQ(run.shown.size(), 1u);
        EXPECT_EQ(checked.shown[0].title, run.shown[0].title);
        EXPECT_EQ(checked.shown[0].text, run.shown[0].text);
    }
}

// F7 checks, empties the NC editor, then runs the object it checked with:
// the run goes on from the check and gives what a run alone gives.
TEST(TForr, RunAfterItsCheckGivesWhatARunAloneGives)
{
    const std::vector<std::string> cases[] = {
        {"^CODE,MARO", "^KONTUR,G0,,,G0,,,prog.dxf", "M30"},
        {"^^nc", "^CODE,MARO", "^KONTUR,G0,,,G0,,,prog.dxf", "M30"},
        {"^^nc", "G1", "^KONTUR,G0,,,G0,,,prog.dxf"},
        {"^^vdo"},
        {},
    };
    for (const std::vector<std::string>& source : cases) {
        SCOPED_TRACE(source.empty() ? std::string("empty program") : source[0]);
        Workshop w;
        w.drawing("prog.dxf", kDrawing);
        const std::string name = w.dir.write("prog.vds", "SAJAT\r\n").string();
        w.answers = {DialogAnswer::Yes};
        w.dir.write("prog.nc", "REGI\r\n");
        const RunResult alone = w.run(source, name);
        std::filesystem::remove(w.dir.path() / "prog.vdo");
        w.dir.write("prog.nc", "REGI\r\n");
        const RunResult checked = w.checkThenRun(source, name);
        EXPECT_EQ(checked.ok, alone.ok);
        EXPECT_EQ(checked.ncName, alone.ncName);
        EXPECT_EQ(checked.nc, alone.nc);
        ASSERT_EQ(checked.shown.size(), alone.shown.size());
        for (std::size_t i = 0; i < alone.shown.size(); ++i) {
            EXPECT_EQ(checked.shown[i].title, alone.shown[i].title);
            EXPECT_EQ(checked.shown[i].text, alone.shown[i].text);
        }
    }
}

// An NC file that appears between the check and the run (saved from the NC
// editor while it is emptied) is compared with the drawings again: the run
// still never reads its own output.
TEST(TForr, RunAfterItsCheckLooksAgainAtAnNcFileThatAppeared)
{
    Workshop w;
    const std::string name = w.dir.write("prog.vds", "SAJAT\r\n").string();
    w.answers = {DialogAnswer::Yes};
    const RunResult r = w.checkThenRun({"^^dxf", "^CODE,MARO", "^KONTUR,G0,,,G0,,,prog.dxf"}, name,
                                       [&] { w.drawing("prog.dxf", kDrawing); });
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0].title, TForr::HibasParancs);
    // The drawing as the processor resolved it (on Windows in the letter case of the line).
    const std::string said = "3. sor: ^KONTUR,G0,,,G0,,,PROG.DXF\n" + std::string(TForr::OwnInputText);
    ASSERT_TRUE(r.shown[0].text.starts_with(said)) << r.shown[0].text;
    EXPECT_TRUE(std::filesystem::equivalent(r.shown[0].text.substr(said.size()), w.dir.path() / "prog.dxf"));
    EXPECT_EQ(w.dir.read("prog.dxf"), kDrawing);
}

// A drawing read to the end of its file without the 0 / EOF pair gives its
// program as before, then one warning per drawing after the run.
TEST(TForr, DrawingWithoutItsEndIsWarnedAbout)
{
    Workshop w;
    const std::string whole = drawingText({{{{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 5, 0, 0}}, 0, 0, 0}}, true);
    w.drawing("egesz.dxf", whole);
    w.drawing("VAGOTT.DXF", whole.substr(0, whole.rfind("  0\r\nEOF")));
    const std::vector<std::string> source = {"^CODE,MARO", "^KONTUR,G0,,,G0,,,egesz.dxf"};
    RunResult expected = w.run(source);
    ASSERT_TRUE(expected.ok);
    EXPECT_TRUE(expected.shown.empty());

    w.answers = {DialogAnswer::Yes};
    RunResult r = w.run({"^CODE,MARO", "^KONTUR,G0,,,G0,,,vagott.dxf", "^KONTUR,G0,,,G0,,,egesz.dxf",
                         "^KONTUR,G0,,,G0,,,vagott.dxf"});
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.shown.size(), 2u);  // the overwrite question, then the warning once
    EXPECT_EQ(r.shown[1].title, "Vordex - Figyelem!");
    EXPECT_EQ(r.shown[1].text, "A rajz vége hiányzik, a kontúr hiányos lehet:\n" + w.dir.str("VAGOTT.DXF"));
    EXPECT_EQ(r.shown[1].buttons, DialogButtons::Ok);
    EXPECT_EQ(r.nc, expected.nc + expected.nc + expected.nc);

    // A run that fails says only why it failed.
    w.answers = {DialogAnswer::Yes};
    RunResult failed = w.run({"^CODE,MARO", "^KONTUR,G0,,,G0,,,vagott.dxf", "^ZMAG,x"});
    EXPECT_FALSE(failed.ok);
    ASSERT_EQ(failed.shown.size(), 2u);
    EXPECT_EQ(failed.shown[1].title, TForr::ZMagHiba);
}

// A drawing in which the separator profile finds no polyline gives the
// program as the source makes it, without a word of the contour, and one
// warning per drawing and profile that names both.
TEST(TForr, DrawingWithoutAPolylineIsWarnedAbout)
{
    Workshop w;
    w.drawing("R13.DXF", kDrawing);
    w.drawing("URES.DXF", drawingText({}, true));
    w.codes["Lw"] = millProfile("2012");  // looks for LWPOLYLINE: none in an R13 drawing
    const std::vector<std::string> source = {"G0 X5",
                                             "^CODE,LW",
                                             "^KONTUR,^G55,,G0 Z5,^G55,,G0 Z5,r13.dxf",
                                             "^KONTUR,^G55,,G0 Z5,^G55,,G0 Z5,R13.DXF",
                                             "^CODE,MARO",
                                             "^KONTUR,^G55,,G0 Z5,^G55,,G0 Z5,r13.dxf",
                                             "^KONTUR,^G55,,G0 Z5,^G55,,G0 Z5,ures.dxf",
                                             "M30"};
    RunResult contour = w.run({"^CODE,MARO", "^KONTUR,^G55,,G0 Z5,^G55,,G0 Z5,r13.dxf"});
    ASSERT_TRUE(contour.ok);
    ASSERT_TRUE(contour.shown.empty());

    w.answers = {DialogAnswer::Yes};
    RunResult r = w.run(source);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.nc, "G0 X5\r\n" + contour.nc + "M30\r\n");
    ASSERT_EQ(r.shown.size(), 3u);  // the overwrite question, then the two warnings
    const std::string text[] = {"A rajzban nem található kontúr ezzel a DXF-elválasztó profillal: 2012\n" +
                                    w.dir.str("R13.DXF"),
                                "A rajzban nem található kontúr ezzel a DXF-elválasztó profillal: R13\n" +
                                    w.dir.str("URES.DXF")};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r.shown[i + 1].title, "Vordex - Figyelem!");
        EXPECT_EQ(r.shown[i + 1].text, text[i]);
        EXPECT_EQ(r.shown[i + 1].icon, DialogIcon::Warning);
        EXPECT_EQ(r.shown[i + 1].buttons, DialogButtons::Ok);
    }
}

// Profile files saved with CR alone at the line ends (old Mac text) read
// line by line like any other.
TEST(TForr, ProfileFilesWithCrLineEnds)
{
    Workshop w;
    w.drawing("R13.DXF", kDrawing);
    const std::vector<std::string> source = {"^CODE,MARO", "^KONTUR,^G55,,G0 Z5,^G55,,G0 Z5,r13.dxf"};
    RunResult expected = w.run(source);
    ASSERT_TRUE(expected.ok);
    w.replaceProfiles = [&](const std::filesystem::path& init) {
        for (const char* name : {"Codes.ini", "Seq.ini"}) {
            std::string text = w.dir.read("init/" + std::string(name));
            std::erase(text, '\n');
            w.dir.write("init/" + std::string(name), text);
        }
        ASSERT_EQ(w.dir.read("init/Seq.ini").find('\n'), std::string::npos) << init;
    };
    w.answers = {DialogAnswer::Yes};
    RunResult r = w.run(source);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.nc, expected.nc);
    EXPECT_EQ(r.shown.size(), 1u);  // the overwrite question only
}

// A profile file that is there but cannot be read fails ^CODE as ever, and
// the message names the file and why on a second line.
TEST(TForr, UnreadableProfileFileIsNamed)
{
    const std::string utf16Reason = "UTF-16 kódolású; ANSI vagy UTF-8 kódolással mentve olvasható";
    struct Case {
        const char* file;
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    } cases[] = {
        {"Codes.ini",
         [](const std::filesystem::path& f) {
             std::filesystem::remove(f);
             std::filesystem::create_directory(f);
         },
         "nem közönséges állomány"},
        {"Codes.ini",
         [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary | std::ios::app) << std::string(16 << 20, ';'); },
         "nagyobb 16 MiB-nál"},
        {"Seq.ini",
         [](const std::filesystem::path& f) {
             std::ifstream in(f, std::ios::binary);
             std::string utf16 = "\xFF\xFE";
             for (char c; in.get(c);)
                 utf16 += std::string{c, '\0'};
             in.close();
             std::ofstream(f, std::ios::binary) << utf16;
         },
         utf16Reason},
        {"Seq.ini", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary | std::ios::app) << '\0'; },
         "nem szöveg (NUL bájtot tartalmaz)"},
    };
    for (const Case& c : cases) {
        Workshop w;
        w.replaceProfiles = [&](const std::filesystem::path& init) { c.make(init / c.file); };
        RunResult r = w.run({"G1", "^code,maro"});
        EXPECT_FALSE(r.ok) << c.reason;
        ASSERT_EQ(r.shown.size(), 1u) << c.reason;
        EXPECT_EQ(r.shown[0].title, TForr::HelytelenParameterek);
        EXPECT_EQ(r.shown[0].text, "2. sor: ^CODE,MARO\nA(z) " + w.dir.str("init/" + std::string(c.file)) +
                                       " nem olvasható: " + c.reason);
    }
}

// A character the NC file's code page lacks is written as "?" (as before),
// and said once after the run, naming the first source line that wrote one;
// a comment that is dropped writes nothing.
TEST(TForr, CharactersOutsideTheCodePageAreWarnedAbout)
{
    Workshop w;
    RunResult r = w.run({"G1 (ő) ; \xCE\xB1 dropped", "G2", "g3 (\xCE\xB1)", "G4 X\xE2\x9C\x93"});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.nc, crlf({"G1 (\xD5) ", "G2", "G3 (?)", "G4 X?"}));
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0].title, "Vordex - Figyelem!");
    EXPECT_EQ(r.shown[0].text, std::string(TForr::OutsideCodePageText) + "\n3. sor: g3 (\xCE\xB1)");
    EXPECT_EQ(r.shown[0].buttons, DialogButtons::Ok);

    // A run that fails says only why it failed.
    w.answers = {DialogAnswer::Yes};
    RunResult failed = w.run({"G3 (\xCE\xB1)", "^ZMAG,x"});
    EXPECT_FALSE(failed.ok);
    ASSERT_EQ(failed.shown.size(), 2u);
    EXPECT_EQ(failed.shown[1].title, TForr::ZMagHiba);
}

TEST(TForr, SeparatorProfileOutlivesTheRun)
{
    Workshop w;
    RunResult first = w.run({"^CODE,MARO"});
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(w.elvalaszto.DXFVer, "R13");
    w.codes["Rossz"] = millProfile("Nincs");
    RunResult second = w.run({"^CODE,ROSSZ"});
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(w.elvalaszto.DXFVer, "R13");  // a failed ^CODE keeps it
}
