// Arbitrary source programs and drawings through the source program
// processor: no crash, no sanitizer report, no hang, and never "inf" or
// "nan" in a program that was written.
//
// Input: the source program's lines, a NUL byte, then the drawing's bytes.
// The first byte of the drawing part chooses the profile, so both layouts
// and every option are reached. The processor works in a private temporary
// folder; the NC file of each run is removed afterwards.

#include "core/codegen/TForr.h"
#include "core/platform/Dialogs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const char* const kCodes =
    "[M0]\nCAD_X=X\nCAD_Y=Y\nCAD_Z=Z\nCAD_Y_Mul=1\nTizedesek=3\nFelkor=0\nDXF=R13\n"
    "[M1]\nCAD_X=X\nCAD_Y=Y\nCAD_Z=Z\nCAD_X_Mul=-2\nTizedesek=6\nFelkor=1\nMelyseg=1\nG_Kod=1\nG2G3=1\nRadiusz=1\nMegj=1\nDXF=R13N\n"
    "[L0]\nTizedesek=0\nFelkor=0\nMelyseg=1\nDXF=2012\n"
    "[L1]\nCAD_X=B\nCAD_Z=X\nTizedesek=9\nDXF=2012N\n"
    "[U]\nDXF=Egyeb\n";
const char* const kSeq =
    "[R13]\nDXFVer=R13\nSectionSeparator=Entities\nPolyLineSeparator=AcDb2dPolyline\nPointSeparator=AcDb2dVertex\n"
    "[R13N]\nDXFVer=r13\nSectionSeparator=Entities\nPolyLineSeparator=AcDb2dPolyline\nPointSeparator=AcDb2dVertex\nRound=0\n"
    "[2012]\nDXFVer=2012\nSectionSeparator=Entities\nPolyLineSeparator=AcDbPolyline\nRound=3\n"
    "[2012N]\nDXFVer=2012\nSectionSeparator=Entities\nPolyLineSeparator=AcDbPolyline\nRound=-1\n"
    "[Egyeb]\nDXFVer=R14\n";
const char* const kProfiles[] = {"M0", "M1", "L0", "L1", "U"};

std::filesystem::path workDir()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path() /
                                  ("vordex-fuzz-codegen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::ofstream(d / "Codes.ini") << kCodes;
        std::ofstream(d / "Seq.ini") << kSeq;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path dir = workDir();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    std::string source = input.substr(0, nul);
    std::string drawing = nul == std::string::npos ? std::string() : input.substr(nul + 1);
    const char* profile = kProfiles[drawing.empty() ? 0 : static_cast<unsigned char>(drawing[0]) % 5];
    {
        std::ofstream out(dir / "D.DXF", std::ios::binary | std::ios::trunc);
        out << drawing;
    }
    // The program's own lines first, then a contour of the drawing, so that
    // the reader is reached even before the fuzzer learns the commands.
    source = std::string("^CODE,") + profile + "\n" + source + "\n^KONTUR,^G55,F100,G0 Z5,^G54 X,,,D.DXF";

    vordex::ScriptedDialogs dialogs;
    dialogs.fallbackAnswer = vordex::DialogAnswer::Yes;
    vordex::TDXFElvalaszto elvalaszto;
    vordex::ProcessorSettings settings{vordex::ProfileFiles::inDirectory(dir), dir.string(),
                                       vordex::UntitledSource::WriteInForrasDir};
    vordex::TForr forr(dialogs, elvalaszto, settings);
    std::string ncName;
    const bool ok = forr.Feldolgoz((dir / "prog.vds").string(), vordex::editorLines(source), ncName);
    if (!ncName.empty()) {
        std::error_code ec;
        if (ok) {
            std::ifstream in(ncName, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                // Every line is upper case; lower-case "inf" or "nan" could
                // only be a number that went wrong.
                if (line.find("inf") != std::string::npos || line.find("nan") != std::string::npos)
                    std::abort();
            }
        }
        // Only files inside the work folder may have been written.
        if (std::filesystem::path(ncName).parent_path() != dir)
            std::abort();
        std::filesystem::remove(ncName, ec);
    }
    return 0;
}
