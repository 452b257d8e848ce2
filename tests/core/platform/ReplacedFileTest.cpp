// A file written whole or not at all: only a commit puts the new bytes in
// place; abandoning, destroying unclosed and keeping beside leave the file as
// it was; no temporary file is ever left behind.
#include "core/platform/ReplacedFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

using namespace vordex;
using vordex::test::TempDir;

namespace fs = std::filesystem;

TEST(ReplacedFile, OnlyACommitReplacesTheFile)
{
    enum class End { Commit, Abandon, Destroy, KeepBeside };
    struct Case {
        const char* what;
        End end;
        const char* file;     // afterwards
        const char* partial;  // beside it, "" when none
    } cases[] = {
        {"commit", End::Commit, "new", ""},
        {"abandon", End::Abandon, "old", ""},
        {"destroyed unclosed", End::Destroy, "old", ""},
        {"kept beside", End::KeepBeside, "old", "new"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path file = dir.write("out.nc", "old");
        {
            ReplacedFile out;
            ASSERT_TRUE(out.open(file)) << c.what;
            EXPECT_FALSE(out.inPlace()) << c.what;
            ASSERT_TRUE(out.write("ne")) << c.what;
            ASSERT_TRUE(out.write("w")) << c.what;
            EXPECT_EQ(dir.read("out.nc"), "old") << c.what;  // nothing in place before the end
            fs::path kept;
            if (c.end == End::Commit)
                EXPECT_TRUE(out.commit()) << c.what;
            else if (c.end == End::Abandon)
                out.abandon();
            else if (c.end == End::KeepBeside) {
                EXPECT_TRUE(out.keepBeside(".partial", kept)) << c.what;
                EXPECT_EQ(kept, fs::path(file) += ".partial") << c.what;
            }
            EXPECT_EQ(out.isOpen(), c.end == End::Destroy) << c.what;
        }
        EXPECT_EQ(dir.read("out.nc"), c.file) << c.what;
        const bool partial = *c.partial != '\0';
        if (partial) {
            EXPECT_EQ(dir.read("out.nc.partial"), c.partial) << c.what;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), partial ? 2 : 1)
            << c.what;  // no temporary file left
    }
}

TEST(ReplacedFile, AFileThatCannotBeCreatedTellsWhy)
{
    TempDir dir;
    ReplacedFile out;
    EXPECT_FALSE(out.open(dir.path() / "missing" / "out.nc"));
    EXPECT_EQ(out.error(), OsError::NotFound);
    EXPECT_FALSE(out.write("x"));
    EXPECT_FALSE(out.commit());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}
