#include "core/codegen/TDXF.h"
#include "core/textio/CaseInsensitivePath.h"

#include "core/codegen/ExtendedPrecision.h"
#include "core/platform/FileIo.h"
#include "core/platform/Paths.h"
#include "core/textio/AsciiText.h"
#include "core/textio/MachineWords.h"
#include "core/textio/TextCase.h"
#include "core/textio/DecimalText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace vordex {
namespace {

// `text` upper-cased (ASCII only) holds `upper` from position `at` on. A
// marker of eight characters or more is compared a word at a time (the
// last word overlapping the one before); the word order does not matter for
// an equality. (Letter by letter, the POLYLINE benchmark took 14 to 25 %
// longer, bench/README.md.)
bool upperEqualAt(std::string_view text, std::size_t at, std::string_view upper)
{
    const std::size_t n = upper.size();
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            if (asciiUpper(text[at + i]) != upper[i])
                return false;
        return true;
    }
    const char* const t = text.data() + at;
    for (std::size_t i = 0; i + 8 <= n; i += 8)
        if (upperAsciiWord(loadTextWord(t + i)) != loadTextWord(upper.data() + i))
            return false;
    return upperAsciiWord(loadTextWord(t + n - 8)) == loadTextWord(upper.data() + n - 8);
}

// The last group of the file, past any blank lines (and anything from a
// Ctrl+Z on, which ends a text file), is the pair "0", "EOF". Only the tail
// is looked at: the reading has passed over the rest already.
bool endsOnEofPair(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (!in || size < 0)
        return true;  // cannot tell: no warning on a guess
    const std::streamoff length = std::min<std::streamoff>(size, 4096);
    std::string tail(static_cast<std::size_t>(length), '\0');
    in.seekg(size - length);
    if (!in.read(tail.data(), length))
        return true;
    if (const std::size_t ctrlZ = tail.find('\x1A'); ctrlZ != std::string::npos)
        tail.erase(ctrlZ);
    // The lines from the end, blank ones and trailing blanks passed over.
    auto lastLine = [&tail]() -> std::optional<std::string> {
        while (!tail.empty() && static_cast<unsigned char>(tail.back()) <= ' ')
            tail.pop_back();
        if (tail.empty())
            return std::nullopt;
        const std::size_t start = tail.find_last_of('\n') + 1;  // npos + 1 is 0
        std::string line = tail.substr(start);
        tail.erase(start);
        return line;
    };
    const auto value = lastLine();
    if (!value || trim(toUpperUtf8(*value), Blanks::UpToSpace) != "EOF")
        return false;
    const auto code = lastLine();
    return code && parseLeadingInt32(*code) == 0;
}

} // namespace

TDXF::TDXF(Dialogs& dialogs, const TDXFElvalaszto& elvalaszto, std::string forrasDir)
    : dialogs_(dialogs), Elvalaszto(elvalaszto), ForrasDir(std::move(forrasDir))
{
}

TDXF::~TDXF() = default;

double TDXF::Kerekites(double x) const
{
    if (Elvalaszto.Kerekit <= 0)
        return x;
    const Extended scaled = static_cast<Extended>(x) * static_cast<Extended>(KerSzor);
    if (!std::isfinite(scaled))
        return x;
    return static_cast<double>(std::rint(scaled) / static_cast<Extended>(KerSzor));
}

std::string TDXF::resolve(const std::string& fnev, bool& found) const
{
    const std::string dir = ForrasDir.empty() ? std::string(".") : ForrasDir;
    if (auto path = resolveCaseInsensitive(pathFromUtf8(dir), fnev)) {
        found = true;
        return pathToUtf8(*path);
    }
    // Not there: the name as the program wrote it, below the folder, for
    // the message of the text file object.
    found = false;
    std::string relative = fnev;
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    return dir + (dir.back() == '/' ? "" : "/") + relative;
}

std::string TDXF::ResolvedName(const std::string& fnev) const
{
    bool found = false;
    return resolve(fnev, found);
}

bool TDXF::Megnyit(const std::string& fnev)
{
    bool exists = false;
    const std::string name = resolve(fnev, exists);
    fileName_ = name;
    endMissing_ = false;
    if (exists) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(pathFromUtf8(name), ec)) {
            // A folder, a device or a pipe is no drawing: reading one could
            // block or never reach an end.
            dialogs_.error(TText::Title, "Hiba a(z) " + name + " állomány megnyitásánál!");
            return false;
        }
    }
    f.emplace(dialogs_);
    if (!f->Megnyit(name)) {
        f.reset();
        return false;
    }
    bool found = false;
    while (hasLine()) {
        readLine();
        if (lineEquals(Elvalaszto.Section)) {
            found = true;
            break;
        }
    }
    // A section line with nothing after it leads nowhere.
    if (!found || !hasLine()) {
        f->Bezar();
        f.reset();
        return false;
    }
    ElozoKod = -255;
    ElozoX = 0;
    layout_ = Elvalaszto.DXFVer == "R13" ? Layout::R13 : Elvalaszto.DXFVer == "2012" ? Layout::L2012 : Layout::None;
    KerSzor = Elvalaszto.Kerekit <= 0 ? 1.0 : std::pow(10.0, Elvalaszto.Kerekit);
    roundingDecimals_ = Elvalaszto.Kerekit;
    return true;
}

const std::string& TDXF::upperLine()
{
    if (lineCase_ != LineCase::Upper) {
        upper_ = toUpperUtf8(line_);
        lineCase_ = LineCase::Upper;
    }
    return upper_;
}

bool TDXF::longLineContains(const std::string& marker)
{
    if (lineCase_ != LineCase::Ascii)
        return upperLine().find(marker) != std::string::npos;
    const char first = marker.empty() ? '\0' : marker[0];
    for (std::size_t at = 0; at + marker.size() <= line_.size(); ++at)
        if (marker.empty() || (asciiUpper(line_[at]) == first && upperEqualAt(line_, at, marker)))
            return true;
    return false;
}

bool TDXF::lineEquals(const std::string& marker)
{
    if (lineCase_ != LineCase::Ascii)
        return upperLine() == marker;
    return line_.size() == marker.size() && upperEqualAt(line_, 0, marker);
}

std::uint8_t TDXF::finish()
{
    // The scan always runs to the end of the file; a whole drawing has its
    // 0 / EOF pair there.
    if (f && !readFailed_ && layout_ != Layout::None)
        endMissing_ = !endsOnEofPair(pathFromUtf8(fileName_));
    if (f) {
        f->Bezar();
        f.reset();
    }
    return Vege;
}

std::uint8_t TDXF::Pont(TDXFPont& p)
{
    if (!f)
        return Vege;
    if (layout_ == Layout::R13)
        return vertexR13(p);
    if (layout_ == Layout::L2012)
        return vertex2012(p);
    // No layout to follow: no vertices.
    return finish();
}

std::uint8_t TDXF::vertexR13(TDXFPont& p)
{
    bool found = false;
    bool newPolyline = false;
    p.R = 0;
    // Most lines between two vertices are shorter than either marker: plain
    // ones are passed over in the read buffer, as reading them one by one
    // and finding no marker would.
    const std::size_t shortest = std::min(Elvalaszto.PolyLine.size(), Elvalaszto.Pont.size());
    for (;;) {
        if (!found && f && !readFailed_)
            f->skipShortPlainLines(shortest);
        if (!hasLine() || found)
            break;
        readLine();
        if (lineContains(Elvalaszto.PolyLine)) {
            newPolyline = true;
            p.Z0 = 0;
            p.T = 0;
            p.Zart = 0;
            for (std::int32_t code = readGroupCode(); code != 0; code = readGroupCode()) {
                switch (code) {
                case 30: p.Z0 = readValue(); break;
                case 39: p.T = readValue(); break;
                case 70: p.Zart = readValue(); Zart = true; break;
                default: readLine(); break;
                }
            }
        }
        // The current line may be the group code that ended the header.
        if (lineContains(Elvalaszto.Pont)) {
            for (std::int32_t code = readGroupCode(); code != 0; code = readGroupCode()) {
                switch (code) {
                case 10: p.X = readValue(); break;
                case 20: p.Y = readValue(); break;
                case 30: p.Z = readValue(); break;
                case 42: p.R = readValue(); break;
                default: readLine(); break;
                }
            }
            found = true;
        }
    }
    if (!hasLine() || !found)
        return finish();
    return newPolyline ? ElsoPontja : KovetkezoPont;
}

std::uint8_t TDXF::vertex2012(TDXFPont& p)
{
    bool found = false;
    bool newPolyline = false;
    p.R = 0;
    std::int32_t last = -1;
    if (ElozoKod != 10) {
        while (hasLine() && !found && last != 10) {
            readLine();
            if (!lineContains(Elvalaszto.PolyLine))
                continue;
            ElozoKod = 0;
            ElozoX = 0;
            newPolyline = true;
            p.Z0 = 0;
            p.T = 0;
            p.Zart = 0;
            do {
                last = readGroupCode();
                while (last > 20) {
                    switch (last) {
                    case 38: p.Z0 = readValue(); break;
                    case 39: p.T = readValue(); break;
                    case 70:
                        p.Zart = readValue();
                        if (odd(p.Zart))
                            Zart = true;
                        break;
                    default: readLine(); break;
                    }
                    last = readGroupCode();
                }
            } while (last != 10 && hasLine());
        }
    }
    bool vertex = false;
    if (ElozoKod == 10) {
        p.X = ElozoX;
        vertex = true;
    } else if (last == 10) {
        p.X = readValue();
        vertex = true;
    }
    if (vertex) {
        readLine();  // group code 20
        p.Y = readValue();
        found = true;
        std::int32_t code;
        do {
            code = readGroupCode();
            switch (code) {
            case 30: p.Z = readValue(); break;
            case 42: p.R = readValue(); break;
            case 10:
                ElozoKod = 10;
                ElozoX = readValue();
                break;
            case 0:
                readLine();
                ElozoKod = -1;
                ElozoX = 0;
                break;
            default: readLine(); break;
            }
        } while (code > 20);
    }
    if (!hasLine() || !found)
        return finish();
    return newPolyline ? ElsoPontja : KovetkezoPont;
}

} // namespace vordex
