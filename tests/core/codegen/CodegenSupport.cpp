/*
 * Puts together drawings and profile files as text, runs a TForr on them in a temporary folder and
 * gathers what it leaves behind. Text is built in memory with CR LF line ends; Workshop writes the
 * profiles to disk through settings() at the start of each check or run, so a change to codes, seq
 * or answers counts from the next call on. The dialogs and the TForr are new for each call, while
 * the folder and elvalaszto stay, so one call can meet the files of an earlier one.
 */
#include "tests/core/codegen/CodegenSupport.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vordex::test {
namespace {

std::string num(double v)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, end);
    // The shortest text of a whole number has no point, so 10 becomes "10.0"; 0.5 and 1e+300 stay
    // as they are.
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

void pair(std::string& out, int code, const std::string& value)
{
    // Codes are right-aligned to three places: 0 is written as "  0", 100 as it is. The size is
    // compared first because the subtraction is unsigned and would wrap for a code of four digits.
    std::string c = std::to_string(code);
    out += std::string(c.size() < 3 ? 3 - c.size() : 0, ' ') + c + "\r\n" + value + "\r\n";
}

} // namespace

std::string drawingText(const std::vector<Polyline>& polylines, bool r13)
{
    std::string out;
    pair(out, 0, "SECTION");
    pair(out, 2, "HEADER");
    pair(out, 9, "$ACADVER");
    pair(out, 1, r13 ? "AC1015" : "AC1027");
    pair(out, 0, "ENDSEC");
    pair(out, 0, "SECTION");
    pair(out, 2, "ENTITIES");
    // Polylines, vertices and SEQEND draw their handles from this one counter, so no two are
    // alike. It starts above C, the fixed handle of the dictionary in OBJECTS.
    int handle = 0x100;
    auto hex = [&] {
        std::ostringstream h;
        h << std::uppercase << std::hex << handle++;
        return h.str();
    };
    for (const Polyline& p : polylines) {
        if (r13) {
            pair(out, 0, "POLYLINE");
            pair(out, 5, hex());
            pair(out, 100, "AcDbEntity");
            pair(out, 8, "0");
            pair(out, 100, "AcDb2dPolyline");
            pair(out, 66, "1");
            pair(out, 10, "0.0");
            pair(out, 20, "0.0");
            // Elevation is written here even when it is 0, and each vertex adds its own z. The
            // LWPOLYLINE layout has no z per vertex: there Vertex::z is dropped and only the
            // polyline's elevation sets the height.
            pair(out, 30, num(p.elevation));
            pair(out, 70, std::to_string(p.flags));
            if (p.thickness != 0)
                pair(out, 39, num(p.thickness));
            for (const Vertex& v : p.vertices) {
                pair(out, 0, "VERTEX");
                pair(out, 5, hex());
                pair(out, 100, "AcDbEntity");
                pair(out, 8, "0");
                pair(out, 100, "AcDbVertex");
                pair(out, 100, "AcDb2dVertex");
                pair(out, 10, num(v.x));
                pair(out, 20, num(v.y));
                pair(out, 30, num(v.z));
                // A straight segment gets no group 42 at all, so a bulge read for one vertex must
                // not be carried over to the next.
                if (v.bulge != 0)
                    pair(out, 42, num(v.bulge));
                pair(out, 70, "0");
            }
            // The vertices are entities of their own here, so SEQEND has to close the list;
            // LWPOLYLINE gives their count in group 90 instead.
            pair(out, 0, "SEQEND");
            pair(out, 5, hex());
            pair(out, 100, "AcDbEntity");
            pair(out, 8, "0");
        } else {
            pair(out, 0, "LWPOLYLINE");
            pair(out, 5, hex());
            pair(out, 100, "AcDbEntity");
            pair(out, 8, "0");
            pair(out, 100, "AcDbPolyline");
            pair(out, 90, std::to_string(p.vertices.size()));
            pair(out, 70, std::to_string(p.flags));
            if (p.elevation != 0)
                pair(out, 38, num(p.elevation));
            if (p.thickness != 0)
                pair(out, 39, num(p.thickness));
            for (const Vertex& v : p.vertices) {
                pair(out, 10, num(v.x));
                pair(out, 20, num(v.y));
                if (v.bulge != 0)
                    pair(out, 42, num(v.bulge));
            }
        }
    }
    pair(out, 0, "ENDSEC");
    pair(out, 0, "SECTION");
    pair(out, 2, "OBJECTS");
    pair(out, 0, "DICTIONARY");
    pair(out, 5, "C");
    pair(out, 0, "ENDSEC");
    pair(out, 0, "EOF");
    return out;
}

std::string iniText(const std::map<std::string, Section>& sections)
{
    std::string out;
    // The maps are sorted, so sections and keys come out in the order of their names, not in the
    // order a test set them.
    for (const auto& [name, keys] : sections) {
        out += "[" + name + "]\r\n";
        for (const auto& [k, v] : keys)
            out += k + "=" + v + "\r\n";
        out += "\r\n";
    }
    return out;
}

Section millProfile(const std::string& separator)
{
    // The DXF value names a section of the separator profiles, so it has to be a key of seq, such
    // as R13 or 2012.
    return {{"CAD_X_Mul", "1"}, {"CAD_Y_Mul", "1"}, {"CAD_Z_Mul", "1"}, {"CAD_X", "X"},
            {"CAD_Y", "Y"},     {"CAD_Z", "Z"},     {"G_Kod", "0"},     {"G2G3", "0"},
            {"Radiusz", "0"},   {"Megj", "0"},      {"Tizedesek", "3"}, {"Felkor", "0"},
            {"DXF", separator}, {"Melyseg", "0"}};
}

std::map<std::string, Section> separatorProfiles()
{
    // The polyline and point separators repeat the group 100 texts that drawingText writes, so the
    // two must be changed together. LWPOLYLINE has no vertex entities, hence the "-".
    return {{"R13",
             {{"DXFVer", "R13"},
              {"SectionSeparator", "Entities"},
              {"PolyLineSeparator", "AcDb2dPolyline"},
              {"PointSeparator", "AcDb2dVertex"},
              {"Round", "6"}}},
            {"2012",
             {{"DXFVer", "2012"},
              {"SectionSeparator", "Entities"},
              {"PolyLineSeparator", "AcDbPolyline"},
              {"PointSeparator", "-"},
              {"Round", "6"}}}};
}

std::string crlf(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

std::vector<std::string> splitCrlf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A CR LF at the end adds no empty line, but an empty line in between is kept: "a\r\n\r\nb"
    // gives "a", "" and "b". A last piece without a line end is kept too, so a missing CR LF does
    // not show in the result.
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

Workshop::Workshop() { codes["Maro"] = millProfile(); }

ProcessorSettings Workshop::settings()
{
    dir.write("init/Codes.ini", iniText(codes));
    dir.write("init/Seq.ini", iniText(seq));
    // Comes after both writes, which would otherwise overwrite the files put in place, and before
    // the folder is handed to ProfileFiles.
    if (replaceProfiles)
        replaceProfiles(dir.path() / "init");
    return {ProfileFiles::inDirectory(dir.path() / "init"), dir.str(), untitled};
}

RunResult Workshop::check(const std::vector<std::string>& source, const std::string& sourceName)
{
    ScriptedDialogs dialogs;
    // A copy: answers used up in one call are there again in the next.
    dialogs.answers = answers;
    TForr forr(dialogs, elvalaszto, settings());
    RunResult r;
    r.ok = forr.checkBeforeRun(sourceName.empty() ? dir.str("prog.vds") : sourceName, source);
    r.shown = dialogs.shown;
    return r;
}

RunResult Workshop::run(const std::vector<std::string>& source, const std::string& sourceName)
{
    ScriptedDialogs dialogs;
    dialogs.answers = answers;
    TForr forr(dialogs, elvalaszto, settings());
    RunResult r = runOn(forr, source, sourceName.empty() ? dir.str("prog.vds") : sourceName);
    // Set after runOn, whose result is a new object with no messages in it.
    r.shown = dialogs.shown;
    return r;
}

RunResult Workshop::checkThenRun(const std::vector<std::string>& source, const std::string& sourceName,
                                 const std::function<void()>& between)
{
    ScriptedDialogs dialogs;
    dialogs.answers = answers;
    TForr forr(dialogs, elvalaszto, settings());
    const std::string name = sourceName.empty() ? dir.str("prog.vds") : sourceName;
    RunResult r;
    // When the check refuses, the result keeps its defaults: ok is false, the NC name is empty and
    // nothing is read from disk.
    if (forr.checkBeforeRun(name, source)) {
        if (between)
            between();
        r = runOn(forr, source, name);
    }
    r.shown = dialogs.shown;
    return r;
}

RunResult Workshop::runOn(TForr& forr, const std::vector<std::string>& source, const std::string& name)
{
    RunResult r;
    r.ok = forr.Feldolgoz(name, source, r.ncName);
    // With an error code the file system queries return false on failure instead of throwing out
    // of the test.
    std::error_code ec;
    r.ncExists = !r.ncName.empty() && std::filesystem::exists(r.ncName, ec);
    // The file is read whether or not the run succeeded, so after a failed run nc may hold an
    // older program. For something other than a regular file ncExists is true and nc stays empty.
    if (r.ncExists && std::filesystem::is_regular_file(r.ncName, ec)) {  // not a device behind a link
        // Binary, so that CR LF reaches the comparisons unchanged on Windows too.
        std::ifstream in(r.ncName, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        r.nc = ss.str();
    }
    return r;
}

} // namespace vordex::test
