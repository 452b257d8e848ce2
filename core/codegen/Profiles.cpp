/*
 * Loads a code-generation profile in two linked steps. The section of the first file fills the
 * output settings, and its DXF value then names the section to look up in the second file, so the
 * order cannot be swapped. Missing keys fall back to defaults, while a missing section ends the
 * load with false.
 */
#include "core/codegen/Profiles.h"

#include "core/platform/FileIo.h"
#include "core/textio/IniFile.h"
#include "core/textio/TextCase.h"
#include "core/textio/Utf8.h"

#include <algorithm>

namespace vordex {
namespace {

// The first character of an axis value; an empty value writes no word.
std::string axisLetter(const std::string& value)
{
    if (value.empty())
        return "-";
    const unsigned char lead = static_cast<unsigned char>(value[0]);
    std::size_t len = utf8SequenceLength(lead);
    if (len == 0)
        len = lead >= 0xF8 ? 4 : 1;  // a stray byte is a character of its own; 0xF8..0xFF have always taken four
    return value.substr(0, std::min(len, value.size()));
}

} // namespace

std::string unreadableFileText(const IniFile& file)
{
    return "A(z) " + pathToUtf8(file.fileName()) + " nem olvasható: " + file.unreadableReason();
}

// On false, Codes may already hold the new profile: it is filled before the separator profile is
// looked up, and nothing is rolled back.
bool CodeBeolvas(const ProfileFiles& files, const std::string& name, TCode& Codes, TDXFElvalaszto& Elvalaszto,
                 std::string* unreadable)
{
    if (unreadable)
        unreadable->clear();
    bool result = false;
    {
        IniFile codes(files.codes);
        if (codes.unreadable() && unreadable)
            *unreadable = unreadableFileText(codes);
        if (codes.sectionExists(name)) {
            // Each key has its own default, so a section with only a DXF key sends the drawing's X
            // to Z with factor 1 and its Y to X with factor 2.
            Codes.X_Szorzo = codes.readInteger(name, "CAD_X_Mul", 1);
            Codes.Y_Szorzo = codes.readInteger(name, "CAD_Y_Mul", 2);
            Codes.Z_Szorzo = codes.readInteger(name, "CAD_Z_Mul", 1);
            Codes.X = axisLetter(codes.readString(name, "CAD_X", "Z"));
            Codes.Y = axisLetter(codes.readString(name, "CAD_Y", "X"));
            Codes.Z = axisLetter(codes.readString(name, "CAD_Z", "-"));
            Codes.G_Kod = codes.readByte(name, "G_Kod", 0);
            Codes.G2G3 = codes.readByte(name, "G2G3", 0);
            Codes.Radiusz = codes.readByte(name, "Radiusz", 0);
            Codes.Megj = codes.readByte(name, "Megj", 0);
            // Clamped before narrowing to a byte: 300 becomes 6, where the cast alone would give
            // 44.
            Codes.Tizedesek = static_cast<std::uint8_t>(std::clamp(codes.readInteger(name, "Tizedesek", 4), 0, 6));
            Codes.Felkor = codes.readByte(name, "Felkor", 1);
            Codes.DXF = codes.readString(name, "DXF", "---");
            Codes.Melyseg = codes.readByte(name, "Melyseg", 0);
            result = true;
        }
    }
    // "---" is also the default above, so a missing key, the placeholder and an empty value all
    // end here.
    if (Codes.DXF == "---" || Codes.DXF.empty())
        result = false;
    if (!result)
        return false;

    IniFile seq(files.seq);
    if (!seq.sectionExists(Codes.DXF)) {
        if (seq.unreadable() && unreadable)
            *unreadable = unreadableFileText(seq);
        return false;
    }
    const std::string& s = Codes.DXF;
    // The defaults pass through the upper-casing too, so "Entities" is kept as "ENTITIES"; text
    // compared with these fields must be upper case.
    Elvalaszto.DXFVer = toUpperUtf8(seq.readString(s, "DXFVer", "2012"));
    Elvalaszto.Section = toUpperUtf8(seq.readString(s, "SectionSeparator", "Entities"));
    Elvalaszto.PolyLine = toUpperUtf8(seq.readString(s, "PolyLineSeparator", "AcDb2dPolyline"));
    Elvalaszto.Pont = toUpperUtf8(seq.readString(s, "PointSeparator", "AcDb2dVertex"));
    Elvalaszto.Kerekit = static_cast<std::int8_t>(seq.readByte(s, "Round", 6));
    return true;
}

} // namespace vordex
