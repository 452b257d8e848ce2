#pragma once
// Code-generation profiles (Codes.ini) and DXF-separator profiles (Seq.ini).
//
// A code-generation profile says how drawing coordinates become NC words on
// one machine; it names the separator profile that says how the polylines
// are found in the drawings of one CAD program. ^CODE loads both.

#include <cstdint>
#include <filesystem>
#include <string>

namespace vordex {

class IniFile;

struct TCode {
    std::int32_t X_Szorzo = 0;   // factor of the drawing's X on output
    std::int32_t Y_Szorzo = 0;
    std::int32_t Z_Szorzo = 0;
    std::string X;               // machine axis letter of the drawing's X; "-": not written
    std::string Y;
    std::string Z;
    std::uint8_t G_Kod = 0;      // 0: G word only when it changed, 1: on every block
    std::uint8_t G2G3 = 0;       // 1: G2 and G3 swapped
    std::uint8_t Radiusz = 0;    // 0: R, 1: CR=
    std::uint8_t Tizedesek = 0;  // decimals of every output number, 0 to 6
    std::uint8_t Felkor = 0;     // arcs above a half circle: 0 split in two, 1 negative radius
    std::uint8_t Melyseg = 0;    // 1: cut at the polyline's elevation plus thickness
    std::uint8_t Megj = 0;       // 0: ";" starts a comment that is dropped, 1: copy everything
    std::string DXF;             // name of the separator profile
};

struct TDXFElvalaszto {
    std::string DXFVer;          // "R13" or "2012", upper case
    std::string Section;         // the line that opens the searched part of the drawing
    std::string PolyLine;        // text marking the start of a polyline
    std::string Pont;            // text marking a vertex (R13 layout only)
    std::int8_t Kerekit = 0;     // decimals of every value read; 0 or less: no rounding
};

// Where the two profile files are. Normally both in the working directory.
struct ProfileFiles {
    std::filesystem::path codes;  // Codes.ini
    std::filesystem::path seq;    // Seq.ini

    static ProfileFiles inDirectory(const std::filesystem::path& dir)
    {
        return {dir / "Codes.ini", dir / "Seq.ini"};
    }
};

// Reads profile `name` (matched without regard to case) into `Codes` and its
// separator profile into `Elvalaszto`. True when both were found. Without
// the profile `Codes` is left as it was; without a usable separator profile
// `Elvalaszto` is. Missing files read as files without sections. When a
// profile was not found because its file is there but could not be read
// (see IniFile::unreadable), `unreadable` receives a line naming the file
// and why; otherwise it is emptied.
//
// Hand-edited values: an empty axis letter counts as "-", decimals are held
// to 0..6.
bool CodeBeolvas(const ProfileFiles& files, const std::string& name, TCode& Codes, TDXFElvalaszto& Elvalaszto,
                 std::string* unreadable = nullptr);

// "A(z) <file> nem olvasható: <why>" of a file that is there but was not read.
std::string unreadableFileText(const IniFile& file);

} // namespace vordex
