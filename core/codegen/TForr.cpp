#include "core/codegen/TForr.h"

#include "core/textio/DecimalText.h"
#include "core/codegen/NcFileSink.h"
#include "core/nctext/SourceCommand.h"
#include "core/nctext/SourceLineCheck.h"
#include "core/textio/Szetvalaszt.h"
#include "core/platform/FileIo.h"
#include "core/textio/AsciiText.h"
#include "core/textio/Cp1250.h"
#include "core/textio/Cp1250Lines.h"
#include "core/textio/TextCase.h"
#include "core/textio/TextLines.h"

#include <filesystem>

namespace vordex {
namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Replaces the extension of the file part of `name` (after the last folder
// separator), or appends one when there is none.
std::string changeExtension(const std::string& name, const std::string& ext)
{
    std::size_t i = name.size();
    while (i > 0 && name[i - 1] != '.' && !isSeparator(name[i - 1]))
        --i;
    if (i > 0 && name[i - 1] == '.')
        return name.substr(0, i - 1) + ext;
    return name + ext;
}

} // namespace

std::vector<std::string> editorLines(std::string_view text)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    for (std::string_view line : TextLines(text))
        lines.emplace_back(line);
    return lines;
}

TForr::TForr(Dialogs& dialogs, TDXFElvalaszto& elvalaszto, ProcessorSettings settings)
    : dialogs_(dialogs), Elvalaszto(elvalaszto), settings_(std::move(settings))
{
}

TForr::~TForr() = default;

bool TForr::KovetkezoSor()
{
    if (!Forras || static_cast<std::size_t>(Sor) >= Forras->size())
        return false;
    s = preparedSourceLine((*Forras)[static_cast<std::size_t>(Sor)], Codes.Megj == 0);
    ++Sor;
    Mondat = Sor;
    return true;
}

void TForr::ParancsHiba(const std::string& title, const std::string& detail)
{
    std::string text = std::to_string(Mondat) + ". sor: " + s;
    if (!detail.empty())
        text += "\n" + detail;
    dialogs_.show({title, text, DialogIcon::None, DialogButtons::Ok});
    OK = false;
}

bool TForr::sameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return std::filesystem::equivalent(pathFromUtf8(a), pathFromUtf8(b), ec) && !ec;
}

void TForr::refuseOwnInput(const std::string& input)
{
    dialogs_.show({HibasParancs, std::to_string(Mondat) + ". sor: " + s + "\n" + OwnInputText + input,
                   DialogIcon::None, DialogButtons::Ok});
    OK = false;
}

bool TForr::refuseDrawingAsNcFile(const std::string& NCFNev)
{
    std::error_code ec;
    ncFileExisted_ = std::filesystem::exists(pathFromUtf8(NCFNev), ec);
    if (!ncFileExisted_)
        return false;  // a drawing that is read exists
    const TDXF dxf(dialogs_, Elvalaszto, settings_.ForrasDir);
    for (std::size_t i = 0; i < Forras->size(); ++i) {
        const std::string_view raw = trim((*Forras)[i], Blanks::UpToSpace);
        if (raw.empty() || raw[0] != '^')
            continue;  // no command: passed over without upper-casing it
        const std::string line = toUpperUtf8(raw);
        // Whether a comment is dropped depends on the profiles of the run:
        // the line is looked at both ways.
        const std::size_t comment = line.find(';');
        for (const std::string& form : {line.substr(0, comment), line}) {
            if (!form.starts_with('^') || form.find(',') == std::string::npos)
                continue;
            std::string word = form;
            std::string parameters;
            Szetvalaszt(word, parameters);
            if (sourceCommand(word) != SourceCommand::Kontur)
                continue;
            // The drawing's name follows the six texts, as Kontur reads it.
            std::string text = parameters;
            std::string rest;
            for (int field = 0; field < 6; ++field) {
                Szetvalaszt(text, rest);
                text = rest;
            }
            const std::string drawing = dxf.ResolvedName(rest);
            if (sameFile(drawing, NCFNev)) {
                Mondat = static_cast<std::int32_t>(i + 1);
                s = word + "," + parameters;
                refuseOwnInput(drawing);
                return true;
            }
            if (comment == std::string::npos)
                break;  // one form only
        }
    }
    return false;
}

bool TForr::CodeBeolvas(const std::string& st)
{
    return vordex::CodeBeolvas(settings_.profiles, st, Codes, Elvalaszto, &unreadableProfiles_);
}

bool TForr::ZMagBeolvas(const std::string& st)
{
    auto value = safetyHeight(st);
    if (!value)
        return false;
    ZMag = *value;
    return true;
}

bool TForr::Ir(std::string_view line)
{
    if (writeFailed_)
        return false;
    // The file takes Windows-1250: what it lacks becomes "?" there, which
    // the user hears of once, at the end, with the first line it came from.
    if (outsideCodePage_.empty() && !isRepresentableInCp1250(line) && Mondat > 0)
        outsideCodePage_ = lineNaming({static_cast<std::size_t>(Mondat),
                                       (*Forras)[static_cast<std::size_t>(Mondat - 1)]});
    if (!NC->write(line)) {
        writeFailed_ = true;
        OK = false;
        return false;
    }
    return true;
}

bool TForr::nameNCFile(const std::string& Nev, const std::string& ext, std::string& NCFNev)
{
    std::filesystem::path source = pathFromUtf8(Nev);
    if (Nev.empty() || !source.is_absolute()) {
        // Never saved: the name has no folder of its own.
        if (settings_.untitled == UntitledSource::Refuse || settings_.ForrasDir.empty()) {
            dialogs_.show({UntitledTitle, UntitledText, DialogIcon::Warning, DialogButtons::Ok});
            return false;
        }
        std::string name = Nev.empty() ? std::string("Névtelen.vds") : Nev;
        NCFNev = pathToUtf8(pathFromUtf8(settings_.ForrasDir) / pathFromUtf8(changeExtension(name, ext)));
        return true;
    }
    NCFNev = changeExtension(Nev, ext);
    return true;
}

TForr::Start TForr::startRun(const std::string& Nev, const std::vector<std::string>& BeForras, std::string& NCFNev)
{
    Forras = &BeForras;
    Sor = 0;
    Parancs = 0;
    ncFileExisted_ = false;
    if (!KovetkezoSor())
        return Start::Empty;
    std::string ext;
    if (s.starts_with("^^")) {
        ++Parancs;
        // The extension comes from the program text: it must not lead the NC
        // file out of the source's folder, or give it a name the file system
        // reads as something else.
        ext = extensionOfLine(s);
        if (!safeExtension(ext)) {
            ParancsHiba(HibasParancs);
            return Start::Refused;
        }
    } else {
        ext = ".vdo";
        --Sor;  // the same line is read again as the program's first line
    }
    if (!nameNCFile(Nev, ext, NCFNev))
        return Start::Refused;
    // Checked before the NC file is created: creating it would empty the source.
    if (sameFile(Nev, NCFNev)) {
        refuseOwnInput(Nev);
        return Start::Refused;
    }
    // And every drawing of the program, before the existing file is opened
    // (which would empty it) and before any drawing is read.
    if (refuseDrawingAsNcFile(NCFNev))
        return Start::Refused;
    return Start::Ready;
}

bool TForr::checkBeforeRun(const std::string& Nev, const std::vector<std::string>& BeForras)
{
    std::string NCFNev;
    const Start start = startRun(Nev, BeForras, NCFNev);
    if (start == Start::Refused)
        return false;
    checked_ = CheckedStart{&BeForras, Nev, NCFNev, ncFileExisted_, start};
    return true;
}

bool TForr::Feldolgoz(const std::string& Nev, const std::vector<std::string>& BeForras, std::string& NCFNev)
{
    NcFileSink file(dialogs_);
    return Feldolgoz(Nev, BeForras, file, NCFNev);
}

bool TForr::Feldolgoz(const std::string& Nev, const std::vector<std::string>& BeForras, NcSink& sink,
                      std::string& NCFNev)
{
    OK = false;
    writeFailed_ = false;
    NC = nullptr;
    cutDrawings_.clear();
    emptyDrawings_.clear();
    outsideCodePage_.clear();

    Start start = Start::Empty;
    std::error_code ec;
    if (checked_ && checked_->source == &BeForras && checked_->name == Nev &&
        (checked_->ncExisted || checked_->start == Start::Empty ||
         !std::filesystem::exists(pathFromUtf8(checked_->ncName), ec))) {
        // Where the check left off: its first line read, the NC file named.
        NCFNev = checked_->ncName;
        start = checked_->start;
    } else {
        start = startRun(Nev, BeForras, NCFNev);
    }
    checked_.reset();
    if (start != Start::Ready)
        return false;  // an empty program creates nothing
    OK = sink.open(NCFNev);
    if (!OK)
        return false;  // not to be overwritten, or not creatable: already said
    NC = &sink;

    while (OK && KovetkezoSor()) {
        if (s.empty()) {
            ++Ures;
            continue;
        }
        if (s[0] != '^') {
            if (Ir(s))
                ++Befuzve;
            continue;
        }
        ++Parancs;
        if (s.find(',') == std::string::npos) {
            ParancsHiba(HibasParancs);
            continue;
        }
        Szetvalaszt(s, st);
        const SourceCommand command = sourceCommand(s);
        if (command == SourceCommand::Code) {
            OK = CodeBeolvas(st);
            CodeVolt = OK;
            if (!OK) {
                s += "," + st;
                ParancsHiba(HelytelenParameterek, unreadableProfiles_);
            }
        } else if (command == SourceCommand::Kontur) {
            if (!CodeVolt) {
                s += "," + st;
                ParancsHiba(KonturCodeNelkul);
            } else if (!Kontur(st) && !writeFailed_) {
                s += "," + st;
                ParancsHiba(KonturHiba);
            }
        } else if (command == SourceCommand::ZMag) {
            if (!ZMagBeolvas(st)) {
                s += "," + st;
                ParancsHiba(ZMagHiba);
            }
        } else {
            ParancsHiba(HibasParancs);
        }
    }

    // Only a whole program is closed into place; a close that fails may have
    // lost buffered lines: that is a failed run too.
    if (OK && !sink.close())
        OK = false;
    NC = nullptr;
    if (!OK) {
        sink.discard();  // a partial NC program must never be taken for a whole one
        return false;
    }
    if (!outsideCodePage_.empty())
        dialogs_.show({WarningTitle, std::string(OutsideCodePageText) + "\n" + outsideCodePage_, DialogIcon::Warning,
                       DialogButtons::Ok});
    for (const std::string& drawing : cutDrawings_)
        dialogs_.show({WarningTitle, std::string(DrawingEndMissingText) + "\n" + drawing, DialogIcon::Warning,
                       DialogButtons::Ok});
    for (const auto& [drawing, profile] : emptyDrawings_)
        dialogs_.show({WarningTitle, NoContourText + profile + "\n" + drawing, DialogIcon::Warning,
                       DialogButtons::Ok});
    return true;
}

} // namespace vordex
