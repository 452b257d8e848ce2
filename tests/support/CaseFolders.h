#pragma once
// Test cases kept as folders, one test per folder: the names of the case
// folders below a folder, in name order, and the test name of each.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(caseFolderNames(dir)),
//                            [](const auto& info) { return caseTestName(info.param); });
//
// The list is read when the test program starts: a missing folder gives no
// cases (and GoogleTest fails the suite that got none) instead of an
// exception before any test runs.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace vordex::test {

inline std::vector<std::string> caseFolderNames(const std::filesystem::path& parent)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The folder's name with every character a test name cannot hold as '_'.
inline std::string caseTestName(std::string folderName)
{
    for (char& c : folderName) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            c = '_';
    }
    return folderName;
}

// A case file's bytes as they are; empty when it cannot be read.
inline std::string readCaseFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace vordex::test
