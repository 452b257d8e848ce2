#pragma once
// The source program processor behind F7 and `vordex-cli process`.
//
// A source program is NC blocks mixed with command lines beginning with "^":
//   ^^EXT        (first line only) extension of the NC file
//   ^CODE,name   code-generation profile and its DXF-separator profile
//   ^ZMAG,h      safety height of ^G55 positionings
//   ^KONTUR,Poz11,Poz12,Poz13,Poz21,Poz22,Poz23,drawing
//                G-code for every polyline of the drawing
// Plain lines are copied (upper case, trimmed, comments dropped unless the
// profile says otherwise); the commands are executed. The first error stops
// the run with a message naming the line.
//
// Use: one object per run.
//   TForr forr(dialogs, elvalaszto, settings);
//   std::string nc;
//   if (forr.Feldolgoz(sourceName, editorLines(text), nc)) load(nc);
// or, to keep the program elsewhere than in its file, with a sink:
//   NcMemorySink sink;
//   if (forr.Feldolgoz(sourceName, editorLines(text), sink, nc)) send(sink.bytes());

#include "core/codegen/NcNumber.h"
#include "core/codegen/NcSink.h"
#include "core/codegen/Profiles.h"
#include "core/codegen/TDXF.h"
#include "core/platform/Dialogs.h"
#include "core/textio/MachineWords.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vordex {

// What F7 does with a source that has never been saved (its name has no
// folder, like the untitled placeholder "Névtelen.vds").
enum class UntitledSource {
    WriteInForrasDir,  // the NC file goes to ForrasDir, where its drawings are read from
    Refuse,            // a message asks to save the source first; nothing is written
};

struct ProcessorSettings {
    ProfileFiles profiles;        // Codes.ini and Seq.ini, normally in InitDir
    std::string ForrasDir;        // drawings named in ^KONTUR are below this folder
    UntitledSource untitled = UntitledSource::WriteInForrasDir;
};

// The lines of an editor's text ('\n' separated). An empty text has no line
// at all, so F7 on an empty editor writes nothing.
std::vector<std::string> editorLines(std::string_view text);

class TForr {
public:
    // `Elvalaszto` is the program's current separator profile: a successful
    // ^CODE replaces it, and it outlives the run.
    TForr(Dialogs& dialogs, TDXFElvalaszto& Elvalaszto, ProcessorSettings settings);
    ~TForr();
    TForr(const TForr&) = delete;
    TForr& operator=(const TForr&) = delete;

    // Processes the lines of the source editor `BeForras`; `Nev` is the
    // source's file name as the window shows it. `NCFNev` receives the NC
    // file's name once it is known. True when every line was processed and
    // the NC file was written and closed without error; on false nothing is
    // to be loaded, and no partly written NC file is left behind.
    bool Feldolgoz(const std::string& Nev, const std::vector<std::string>& BeForras, std::string& NCFNev);
    // The same, the program written to `sink` (opened under the NC file's
    // name, closed, and discarded on false).
    bool Feldolgoz(const std::string& Nev, const std::vector<std::string>& BeForras, NcSink& sink,
                   std::string& NCFNev);

    // The refusals of Feldolgoz that are known before it touches any file:
    // an unsafe "^^" extension, an untitled source with no folder for its NC
    // program, an NC file that would be the source or a drawing of the run.
    // Says the first one as Feldolgoz would and returns false; true when a
    // run may start (an empty program too: it refuses nothing). F7 asks this
    // before it empties the NC editor, then runs the same object on the same
    // name and lines (the same vector, unchanged): the run takes the NC
    // file's name and the drawings' verdict from the check instead of
    // resolving every ^KONTUR again, unless the NC file has appeared since
    // (saved from the NC editor in between), which only the run then checks.
    // One check per object, before its run.
    bool checkBeforeRun(const std::string& Nev, const std::vector<std::string>& BeForras);

    // The steps of a run.
    bool KovetkezoSor();
    // The error of the current line; `detail`, when given, is a second line.
    void ParancsHiba(const std::string& title, const std::string& detail = {});
    bool CodeBeolvas(const std::string& st);
    bool ZMagBeolvas(const std::string& st);
    bool Kontur(const std::string& st);

    static constexpr const char* HibasParancs = "Vordex - Hibás parancs!";
    static constexpr const char* HelytelenParameterek = "Vordex - Hiányos vagy helytelen paraméterek!";
    static constexpr const char* KonturCodeNelkul = "Vordex - ^KONTUR előzetes ^CODE nélkül!";
    static constexpr const char* KonturHiba = "Vordex - Hiba kontúr generálásánál!";
    static constexpr const char* ZMagHiba = "Vordex - Hiba biztonsági Z magasság megadásánál!!";
    static constexpr const char* UntitledTitle = "Vordex - Figyelem!";
    static constexpr const char* UntitledText =
        "A névtelen forrásprogramot előbb mentse el: az NC program a forrásprogram mellé kerül!";
    // The second line under "Vordex - Hibás parancs!" when the NC file is
    // the source or a drawing of the run; the file's name follows.
    static constexpr const char* OwnInputText = "Az NC program felülírná a saját bemenetét: ";
    // Shown after a successful run for each drawing that ended without its
    // 0 / EOF pair; a line break and the drawing's name follow.
    static constexpr const char* WarningTitle = "Vordex - Figyelem!";
    static constexpr const char* DrawingEndMissingText = "A rajz vége hiányzik, a kontúr hiányos lehet:";
    // And for each drawing in which the separator profile found no polyline
    // (a profile of another CAD program, a damaged Seq.ini): the profile's
    // name follows, then a line break and the drawing's name.
    static constexpr const char* NoContourText = "A rajzban nem található kontúr ezzel a DXF-elválasztó profillal: ";
    // Shown once after a successful run whose NC program got "?" for
    // characters the code page lacks; a line break and the first source
    // line that gave one follow ("12. sor: ...").
    static constexpr const char* OutsideCodePageText =
        "Az NC programban \"?\" áll azoknak a karaktereknek a helyén, amelyek a Windows-1250 kódlapban nincsenek "
        "meg. Az első ilyen:";

    double ZMag = 1;  // safety height of ^G55, 1 at the start of every run

private:
    // The contour generator's steps.
    void Pozicionalas();
    void PontKiir();
    void Koriv();
    void PozicionalasUtan();
    void MondatKiir(const std::string& g, const std::string& ge, const TDXFPont& p, const TDXFPont& e);
    // An axis of the blocks, as the profile sets it for a whole contour.
    struct Axis {
        std::string_view letter;  // the address letter (or "R", "CR=")
        NcNumberFormat format;    // the factor and the decimals of its numbers
        bool written = true;      // false: the profile's letter is "-"
    };
    // Writes the axis word of `value` at `out`; returns its end.
    char* TengelySzo(char* out, const Axis& axis, double value);
    void setUpAxes();  // the axes of Codes, before a contour

    // Appends a line to the NC program; the first write error stops the run.
    bool Ir(std::string_view line);
    bool nameNCFile(const std::string& Nev, const std::string& ext, std::string& NCFNev);
    // Reads the first line and names the NC file, with every refusal that
    // needs no file opened.
    enum class Start { Empty, Refused, Ready };
    Start startRun(const std::string& Nev, const std::vector<std::string>& BeForras, std::string& NCFNev);
    // What checkBeforeRun found, for the run that follows it.
    struct CheckedStart {
        const std::vector<std::string>* source = nullptr;
        std::string name;
        std::string ncName;
        bool ncExisted = false;  // the drawings were compared with an existing NC file
        Start start = Start::Empty;
    };
    std::optional<CheckedStart> checked_;
    bool ncFileExisted_ = false;  // refuseDrawingAsNcFile found the NC file
    // Two names of one file (links, letter case, "..": the file system
    // decides); a name that does not exist is no file of the run.
    static bool sameFile(const std::string& a, const std::string& b);
    // The existing NC file is the drawing of a ^KONTUR line: its error, on that line.
    bool refuseDrawingAsNcFile(const std::string& NCFNev);
    // The error of the current line when the NC file is `input` itself.
    void refuseOwnInput(const std::string& input);

    Dialogs& dialogs_;
    TDXFElvalaszto& Elvalaszto;
    ProcessorSettings settings_;

    const std::vector<std::string>* Forras = nullptr;
    NcSink* NC = nullptr;  // during a run
    TCode Codes;
    std::int32_t Sor = 0;
    std::int32_t Mondat = 0;
    std::int32_t Ures = 0;
    std::int32_t Parancs = 0;
    std::int32_t Befuzve = 0;
    std::string s;
    std::string st;
    std::string_view ElozoMondat;  // the block composed last, in elozoMondat_
    bool OK = false;
    bool CodeVolt = false;
    bool PozicionalasUtanVagyunk = false;
    bool ElsoPozicionalasMegvolt = false;
    bool ElsoEltavolodasMegvolt = false;
    bool Zart = false;
    std::string G;
    std::string GE;
    std::string Poz11, Poz12, Poz13, Poz21, Poz22, Poz23;
    TDXFPont Pont, EPont, ElsoPont, PPont;
    std::uint8_t Vissza = 0;
    std::uint8_t VVissza = 0;

    bool writeFailed_ = false;   // a line could not be written: stop without a further message
    bool notFinite_ = false;     // a computed number has no text: the contour is refused
    std::vector<std::string> cutDrawings_;  // drawings read without their end, each once
    // Drawings without a polyline, each once with the separator profile it was read with.
    std::vector<std::pair<std::string, std::string>> emptyDrawings_;
    std::string unreadableProfiles_;        // why the last ^CODE found no profile, when a file was unreadable
    std::string outsideCodePage_;  // the first source line that wrote a character the code page lacks, named
    Axis axisX_, axisY_, axisZ_, axisR_;
    bool xFirst_ = true;               // X is written before Y
    std::size_t blockRoom_ = 0;        // room of a block besides its G word
    std::vector<char> block_;          // room for the block being composed
    std::vector<char> previousBlock_;  // the room of the block before (the two swap)
};

// Four times in every block of a contour: defined here, where the compiler
// inlines it (an always-inline hint measured the same, bench/README.md).
inline char* TForr::TengelySzo(char* out, const Axis& axis, double value)
{
    if (!axis.written)
        return out;
    if (!std::isfinite(value)) {
        notFinite_ = true;
        return out;
    }
    copyText(out, axis.letter.data(), axis.letter.size());
    out = axis.format.write(out + axis.letter.size(), value);
    *out++ = ' ';
    return out;
}

} // namespace vordex
