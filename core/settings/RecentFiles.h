#pragma once
// The files the user opened or saved under a new name, most recent first,
// each with the editor it was opened in, kept in Vordex.ini:
//   [RecentFiles]
//   File1=Code|C:\Gyartas\alkatresz.nc
//   File2=Source|C:\Gyartas\alkatresz.vds
// An entry that does not read as a side and a name is dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

class IniFile;

// How the file system compares names: Windows ignores letter case and takes
// "/" for "\"; elsewhere names are compared as they are written.
enum class PathRules { Exact, Windows };
// The rules of the OS the program runs on; one definition per OS
// (RecentFilesPosix.cpp, RecentFilesWin32.cpp).
PathRules platformPathRules();

bool samePath(std::string_view a, std::string_view b, PathRules rules = platformPathRules());

enum class EditorSide { Forras, NCKod };

struct RecentFile {
    std::string path;
    EditorSide side = EditorSide::Forras;

    bool operator==(const RecentFile&) const = default;
};

class RecentFiles {
public:
    static constexpr std::size_t MaxEntries = 8;

    explicit RecentFiles(PathRules rules = platformPathRules()) : rules_(rules) {}

    const std::vector<RecentFile>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    // To the top; a file already listed moves up and takes the new side.
    void add(const std::string& path, EditorSide side);
    void remove(std::string_view path);

    // Replaces the list with the one in the file.
    void read(const IniFile& ini);
    // Replaces the section; an empty list leaves none.
    void write(IniFile& ini) const;

private:
    PathRules rules_;
    std::vector<RecentFile> entries_;
};

} // namespace vordex
