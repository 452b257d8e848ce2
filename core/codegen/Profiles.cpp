#include "core/codegen/Profiles.h"

#include "core/textio/IniFile.h"
#include "core/textio/TextCase.h"

#include <algorithm>

namespace vordex {
namespace {

std::uint8_t lowByte(std::int32_t value) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFF); }

// The first character of an axis value; an empty value writes no word.
std::string axisLetter(const std::string& value)
{
    if (value.empty())
        return "-";
    unsigned char c = static_cast<unsigned char>(value[0]);
    std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return value.substr(0, std::min(len, value.size()));
}

} // namespace

bool CodeBeolvas(const ProfileFiles& files, const std::string& name, TCode& Codes, TDXFElvalaszto& Elvalaszto)
{
    bool result = false;
    {
        IniFile codes(files.codes);
        if (codes.sectionExists(name)) {
            Codes.X_Szorzo = codes.readInteger(name, "CAD_X_Mul", 1);
            Codes.Y_Szorzo = codes.readInteger(name, "CAD_Y_Mul", 2);
            Codes.Z_Szorzo = codes.readInteger(name, "CAD_Z_Mul", 1);
            Codes.X = axisLetter(codes.readString(name, "CAD_X", "Z"));
            Codes.Y = axisLetter(codes.readString(name, "CAD_Y", "X"));
            Codes.Z = axisLetter(codes.readString(name, "CAD_Z", "-"));
            Codes.G_Kod = lowByte(codes.readInteger(name, "G_Kod", 0));
            Codes.G2G3 = lowByte(codes.readInteger(name, "G2G3", 0));
            Codes.Radiusz = lowByte(codes.readInteger(name, "Radiusz", 0));
            Codes.Megj = lowByte(codes.readInteger(name, "Megj", 0));
            Codes.Tizedesek = static_cast<std::uint8_t>(std::clamp(codes.readInteger(name, "Tizedesek", 4), 0, 6));
            Codes.Felkor = lowByte(codes.readInteger(name, "Felkor", 1));
            Codes.DXF = codes.readString(name, "DXF", "---");
            Codes.Melyseg = lowByte(codes.readInteger(name, "Melyseg", 0));
            result = true;
        }
    }
    if (Codes.DXF == "---" || Codes.DXF.empty())
        result = false;
    if (!result)
        return false;

    IniFile seq(files.seq);
    if (!seq.sectionExists(Codes.DXF))
        return false;
    const std::string& s = Codes.DXF;
    Elvalaszto.DXFVer = toUpperUtf8(seq.readString(s, "DXFVer", "2012"));
    Elvalaszto.Section = toUpperUtf8(seq.readString(s, "SectionSeparator", "Entities"));
    Elvalaszto.PolyLine = toUpperUtf8(seq.readString(s, "PolyLineSeparator", "AcDb2dPolyline"));
    Elvalaszto.Pont = toUpperUtf8(seq.readString(s, "PointSeparator", "AcDb2dVertex"));
    Elvalaszto.Kerekit = static_cast<std::int8_t>(lowByte(seq.readInteger(s, "Round", 6)));
    return true;
}

} // namespace vordex
