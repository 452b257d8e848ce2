// Whole source programs from folders, run through the memory sink:
//   golden/<case>/  program.vds, its drawings and profiles, expected.vdo:
//                   the NC program byte for byte;
//   errors/<case>/  program.vds, what it needs, expected.txt: its first line
//                   is the first message box, "title: text", with {dir} for
//                   the case's folder and a blank for a line break (as the
//                   command line shows it); the run fails, leaves no program
//                   and no file of the case changed.
// A folder without Codes.ini runs with the shipped profiles.

#include "core/codegen/NcMemorySink.h"
#include "core/codegen/TForr.h"
#include "tests/support/CaseFolders.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vordex;
using vordex::test::caseFolderNames;
using vordex::test::caseTestName;
using vordex::test::readCaseFile;
using vordex::test::TempDir;

namespace {

// The program's lines as the editor holds them (the file has CR LF ends).
std::vector<std::string> sourceLines(const std::filesystem::path& program)
{
    std::vector<std::string> lines = editorLines(readCaseFile(program));
    for (auto& line : lines)
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    return lines;
}

const std::filesystem::path kGolden = std::filesystem::path(VORDEX_CODEGEN_DATA) / "golden";
const std::filesystem::path kErrors = std::filesystem::path(VORDEX_CODEGEN_DATA) / "errors";

struct CaseRun {
    bool ok = false;
    std::string ncName;
    std::string nc;
    std::vector<std::string> shown;  // "title: text", the case's folder as {dir}
    std::vector<std::string> changed;  // files of the case whose bytes the run changed
};

// A case's own profiles, or the shipped ones when it has none.
ProcessorSettings caseSettings(const TempDir& work)
{
    ProcessorSettings settings{ProfileFiles::inDirectory(work.path()), work.str(), UntitledSource::Refuse};
    if (!std::filesystem::exists(work.path() / "Codes.ini"))
        settings.profiles = ProfileFiles::inDirectory(VORDEX_CODEGEN_DIST);
    return settings;
}

// The case copied to a temporary folder (the program may not write into the
// source tree) and processed there.
CaseRun runCase(const std::filesystem::path& folder)
{
    TempDir work;
    std::filesystem::copy(folder, work.path(), std::filesystem::copy_options::recursive);
    ScriptedDialogs dialogs;
    TDXFElvalaszto elvalaszto;
    const ProcessorSettings settings = caseSettings(work);
    const std::vector<std::string> source = sourceLines(work.path() / "program.vds");
    TForr forr(dialogs, elvalaszto, settings);
    NcMemorySink sink;
    CaseRun run;
    run.ok = forr.Feldolgoz(work.str("program.vds"), source, sink, run.ncName);
    run.nc = sink.bytes();
    for (const DialogMessage& m : dialogs.shown) {
        std::string line = m.title + ": " + m.text;
        for (std::size_t at; (at = line.find(work.str())) != std::string::npos;)
            line.replace(at, work.str().size(), "{dir}");
        std::replace(line.begin(), line.end(), '\n', ' ');
        run.shown.push_back(line);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() &&
            readCaseFile(entry.path()) != readCaseFile(work.path() / std::filesystem::relative(entry.path(), folder)))
            run.changed.push_back(entry.path().filename().string());
    return run;
}

class ProcessorGolden : public testing::TestWithParam<std::string> {};
class ProcessorErrors : public testing::TestWithParam<std::string> {};

} // namespace

TEST(ProcessorCases, FoldersAreFound)
{
    EXPECT_GE(caseFolderNames(kGolden).size(), 2u);
    EXPECT_FALSE(caseFolderNames(kErrors).empty());
}

TEST_P(ProcessorGolden, NcProgram)
{
    const std::filesystem::path folder = kGolden / GetParam();
    const CaseRun run = runCase(folder);
    EXPECT_TRUE(run.ok) << folder;
    EXPECT_TRUE(run.shown.empty()) << folder << ": " << (run.shown.empty() ? "" : run.shown[0]);
    EXPECT_EQ(run.nc, readCaseFile(folder / "expected.vdo")) << folder;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessorGolden, testing::ValuesIn(caseFolderNames(kGolden)),
                         [](const auto& info) { return caseTestName(info.param); });

// A message as the file system reads the names in it: on Windows names
// ignore case and take either separator, and the program leaves a name as
// the source wrote it (the expected messages give the files' own spelling).
static std::string asFileSystemSees(std::string message)
{
#ifdef _WIN32
    for (char& c : message) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
#endif
    return message;
}

TEST_P(ProcessorErrors, FirstMessage)
{
    const std::filesystem::path folder = kErrors / GetParam();
    std::istringstream expected(readCaseFile(folder / "expected.txt"));
    std::string message;
    std::getline(expected, message);
    if (!message.empty() && message.back() == '\r')
        message.pop_back();
    const CaseRun run = runCase(folder);
    EXPECT_FALSE(run.ok) << folder;
    ASSERT_FALSE(run.shown.empty()) << folder;
    EXPECT_EQ(asFileSystemSees(run.shown[0]), asFileSystemSees(message)) << folder;
    EXPECT_EQ(run.nc, "") << folder << ": a failed run leaves no program";
    EXPECT_TRUE(run.changed.empty()) << folder << ": " << (run.changed.empty() ? "" : run.changed[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProcessorErrors, testing::ValuesIn(caseFolderNames(kErrors)),
                         [](const auto& info) { return caseTestName(info.param); });

// The file sink writes what the memory sink holds.
TEST(ProcessorCases, FileAndMemoryAgree)
{
    const std::vector<std::string> names = caseFolderNames(kGolden);
    ASSERT_FALSE(names.empty());
    const std::filesystem::path folder = kGolden / names.front();
    TempDir work;
    std::filesystem::copy(folder, work.path(), std::filesystem::copy_options::recursive);
    ScriptedDialogs dialogs;
    TDXFElvalaszto elvalaszto;
    const ProcessorSettings settings = caseSettings(work);
    const std::vector<std::string> source = sourceLines(work.path() / "program.vds");
    std::string name;
    ASSERT_TRUE(TForr(dialogs, elvalaszto, settings).Feldolgoz(work.str("program.vds"), source, name));
    EXPECT_EQ(readCaseFile(name), runCase(folder).nc);
}
