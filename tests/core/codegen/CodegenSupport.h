#pragma once
// Helpers for the code generation tests: drawings written in either layout,
// profile files, and a processor run in a temporary folder.

#include "core/codegen/TForr.h"
#include "tests/support/TempDir.h"
#include "core/platform/Dialogs.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vordex::test {

struct Vertex {
    double x = 0, y = 0, z = 0, bulge = 0;
};

struct Polyline {
    std::vector<Vertex> vertices;
    int flags = 0;  // 1: closed
    double elevation = 0;
    double thickness = 0;
};

// A drawing as CAD programs write it, CR LF line ends: header, tables, the
// ENTITIES section with the polylines, OBJECTS, EOF. `r13`: POLYLINE with
// VERTEX entities; otherwise LWPOLYLINE.
std::string drawingText(const std::vector<Polyline>& polylines, bool r13);

// Profile file text: a section per profile, key=value lines.
using Section = std::map<std::string, std::string>;
std::string iniText(const std::map<std::string, Section>& sections);

// The profile of the worked milling example: X, Y, Z unscaled, 3 decimals.
Section millProfile(const std::string& separator = "R13");
// The shipped separator profiles R13 and 2012.
std::map<std::string, Section> separatorProfiles();

std::string crlf(const std::vector<std::string>& lines);
std::vector<std::string> splitCrlf(const std::string& text);

// A processor run: profiles and drawings in a temporary folder, the source
// program "prog.vds" there.
struct RunResult {
    bool ok = false;
    std::string ncName;
    std::string nc;                       // the NC file's bytes, if it exists
    bool ncExists = false;
    std::vector<DialogMessage> shown;
};

class Workshop {
public:
    Workshop();
    TempDir dir;
    std::map<std::string, Section> codes;
    std::map<std::string, Section> seq = separatorProfiles();
    TDXFElvalaszto elvalaszto;            // outlives runs, as in the program
    std::deque<DialogAnswer> answers;     // for the overwrite question

    void drawing(const std::string& name, const std::string& text) const { dir.write(name, text); }
    UntitledSource untitled = UntitledSource::WriteInForrasDir;
    // Called with the profiles' folder after Codes.ini and Seq.ini are
    // written for a run: to put other files in their place.
    std::function<void(const std::filesystem::path& initDir)> replaceProfiles;

    // `sourceName` as the window would show it; empty: prog.vds in the folder.
    RunResult run(const std::vector<std::string>& source, const std::string& sourceName = "");
    // The check before a run, on its own object: `ok` is whether a run may start.
    RunResult check(const std::vector<std::string>& source, const std::string& sourceName = "");
    // The check, then the run on the same object, as F7 does: `between` is
    // called after a check that passed; `shown` holds the messages of both.
    RunResult checkThenRun(const std::vector<std::string>& source, const std::string& sourceName = "",
                           const std::function<void()>& between = {});

private:
    ProcessorSettings settings();
    RunResult runOn(TForr& forr, const std::vector<std::string>& source, const std::string& name);
};

} // namespace vordex::test
