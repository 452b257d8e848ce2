// The NC program replaces the file of its name only when the run succeeded:
// through a symbolic link its target, never leaving a temporary file behind.
#include "core/codegen/TForr.h"
#include "tests/core/codegen/CodegenSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace vordex;
using namespace vordex::test;

namespace {

const std::string kDrawing = drawingText({{{{0, 0, 0, 0}, {10, 0, 0, 0}}, 0, 0, 0}}, true);
const std::string kOld = "%\r\nOLD \xF5\r\nM30\r\n";

// Names in the folder besides the ones given: left-over temporary files.
std::vector<std::string> strays(const TempDir& dir, std::initializer_list<std::string> known)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end())
            found.push_back(name);
    }
    return found;
}

const std::initializer_list<std::string> kKnown = {"init", "R.DXF", "prog.vdo", "real", "target.vdo"};

} // namespace

// Several lines are written before the bad ^KONTUR fails the run.
TEST(NcReplace, FailedRunLeavesTheOldProgram)
{
    struct Case {
        const char* what;
        std::vector<std::string> source;
        bool ok;
    } cases[] = {
        {"bad contour", {"G1 X1", "G1 X2", "^CODE,MARO", "^KONTUR,G0,,,G0,,,nincs.dxf", "G1 X3"}, false},
        {"contour before code", {"G1 X1", "^KONTUR,G0,,,G0,,,r.dxf"}, false},
        {"success", {"G1 X1", "^CODE,MARO", "^KONTUR,G0,,,G0,,,r.dxf"}, true},
    };
    for (const auto& c : cases) {
        Workshop w;
        w.drawing("R.DXF", kDrawing);
        w.dir.write("prog.vdo", kOld);
        w.answers = {DialogAnswer::Yes};
        RunResult r = w.run(c.source);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        if (c.ok)
            EXPECT_NE(r.nc, kOld) << c.what;
        else
            EXPECT_EQ(w.dir.read("prog.vdo"), kOld) << c.what;
        EXPECT_TRUE(strays(w.dir, kKnown).empty()) << c.what;
    }
}

#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST(NcReplace, WritesThroughASymbolicLink)
{
    Workshop w;
    w.drawing("R.DXF", kDrawing);
    w.dir.write("target.vdo", kOld);
    const auto link = w.dir.path() / "prog.vdo";
    std::filesystem::create_symlink("target.vdo", link);
    w.answers = {DialogAnswer::Yes, DialogAnswer::Yes};

    RunResult failed = w.run({"G1 X1", "^KONTUR,G0,,,G0,,,r.dxf"});
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(w.dir.read("target.vdo"), kOld);

    RunResult ok = w.run({"G1 X1"});
    EXPECT_TRUE(ok.ok);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(w.dir.read("target.vdo"), "G1 X1\r\n");
    EXPECT_TRUE(strays(w.dir, kKnown).empty());
}
#endif

// A dangling link is a new file: no question, its target is created.
#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
TEST(NcReplace, DanglingLinkCreatesItsTarget)
{
    Workshop w;
    std::filesystem::create_directory(w.dir.path() / "real");
    const auto link = w.dir.path() / "prog.vdo";
    std::filesystem::create_symlink(w.dir.path() / "real" / "new.vdo", link);
    RunResult r = w.run({"G1 X1"});
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.shown.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(w.dir.read("real/new.vdo"), "G1 X1\r\n");
    EXPECT_TRUE(strays(w.dir, kKnown).empty());
}
#endif
