// The contour generator of the processor: every polyline of a drawing
// becomes a positioning, cutting blocks (G1, G2, G3), an optional closing
// move and a retract text.

#include "core/codegen/ArcRadius.h"
#include "core/codegen/NcNumber.h"
#include "core/nctext/SourceCommand.h"
#include "core/textio/Szetvalaszt.h"
#include "core/codegen/TForr.h"
#include "core/textio/MachineWords.h"

#include <algorithm>
#include <cmath>

namespace vordex {
namespace {

using namespace std::string_view_literals;

// A position not reached yet: every coordinate differs from it.
constexpr TDXFPont UresPont{999999, 999999, 999999, 0, 999999, 999999, 0};

double depth(const TDXFPont& first) { return first.Z0 + first.T; }

// Two short words are equal: compared in place, as a library call costs
// more than the comparison (std::string's == measures slower here).
bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sameText(a.data(), b.data(), a.size());
}

} // namespace

bool TForr::Kontur(const std::string& parameters)
{
    std::string text = parameters;
    std::string rest;
    std::string* fields[] = {&Poz11, &Poz12, &Poz13, &Poz21, &Poz22, &Poz23};
    for (std::string* field : fields) {
        Szetvalaszt(text, rest);
        *field = text;
        text = rest;
    }
    const std::string& fileName = rest;  // commas and all

    TDXF dxf(dialogs_, Elvalaszto, settings_.ForrasDir);
    setUpAxes();
    GE = "qqQQqq";  // no G word equals it: the first block carries its G word
    ElsoPozicionalasMegvolt = false;
    ElsoEltavolodasMegvolt = false;
    EPont = UresPont;
    ElozoMondat = {};
    notFinite_ = false;

    if (!dxf.Megnyit(fileName))
        return false;

    Vissza = dxf.Pont(Pont);
    const bool noPolyline = Vissza == TDXF::Vege;
    while (Vissza != TDXF::Vege) {
        if (Vissza == TDXF::ElsoPontja) {
            ElsoPont = Pont;
            Zart = odd(Pont.Zart);
            // Without a retract text the next polyline is approached at cutting depth.
            if (ElsoPozicionalasMegvolt && Codes.Melyseg == 1 &&
                ((!ElsoEltavolodasMegvolt && Poz13.empty()) || (ElsoEltavolodasMegvolt && Poz23.empty())))
                Pont.Z = depth(ElsoPont);
            Pozicionalas();
        }
        PontKiir();
        Vissza = dxf.Pont(Pont);

        if (Vissza != TDXF::KovetkezoPont && Zart) {
            // The closing move, a line or an arc by the last vertex's bulge.
            PPont = Pont;
            VVissza = Vissza;
            Pont = ElsoPont;
            Vissza = TDXF::KovetkezoPont;
            PontKiir();
            Pont = PPont;
            Vissza = VVissza;
        }
        if (Vissza != TDXF::KovetkezoPont) {
            if (!ElsoEltavolodasMegvolt) {
                if (!Poz13.empty()) {
                    Ir(Poz13);
                    if (Codes.Melyseg == 1)
                        EPont = UresPont;
                }
                ElsoEltavolodasMegvolt = true;
            } else if (!Poz23.empty()) {
                Ir(Poz23);
                if (Codes.Melyseg == 1)
                    EPont = UresPont;
            }
        }
        if (writeFailed_ || notFinite_)
            return false;  // the reader closes the drawing
    }
    if (dxf.ReadFailed())
        return false;
    if (dxf.EndMissing() &&
        std::find(cutDrawings_.begin(), cutDrawings_.end(), dxf.FileName()) == cutDrawings_.end())
        cutDrawings_.push_back(dxf.FileName());
    // The program stays as the drawing makes it, with nothing of this
    // contour; the warning after the run says which profile found nothing.
    const std::pair<std::string, std::string> empty{dxf.FileName(), Codes.DXF};
    if (noPolyline && std::find(emptyDrawings_.begin(), emptyDrawings_.end(), empty) == emptyDrawings_.end())
        emptyDrawings_.push_back(empty);
    return true;
}

void TForr::Pozicionalas()
{
    if (Poz11.find('^') == std::string::npos) {
        G = Poz11;
    } else {
        const std::size_t found = kPositionings.find(std::string_view(Poz11).substr(0, 4));
        if (found != std::string_view::npos) {
            const std::size_t position = found + 1;
            EPont.R = 0;
            TDXFPont target = EPont;
            switch (position) {
            case 1: target.Y = Pont.Y; break;                      // ^G51
            case 5: target.X = Pont.X; break;                      // ^G52
            case 9: target.X = Pont.X; target.Y = Pont.Y; break;   // ^G53
            case 13: target.Z = Pont.Z; break;                     // ^G54
            case 17: target.X = Pont.X; target.Y = Pont.Y; break;  // ^G55
            default: break;
            }
            G = "G0" + Poz11.substr(std::min<std::size_t>(4, Poz11.size()));
            MondatKiir(G, GE, target, EPont);
            EPont = target;
            GE = G;
            if (position == 17) {
                // Milling approach: rapid in X and Y, rapid down to the safety
                // height, then (PontKiir) feed down to the polyline.
                target.Z = ZMag;
                MondatKiir(G, GE, target, EPont);
                EPont = target;
                GE = G;
                G = "G1";
            }
        }
    }
    if (Codes.Melyseg == 1 && ElsoPont.T != 0) {
        MondatKiir(G, GE, Pont, EPont);
        Pont.Z = depth(ElsoPont);
        G = "G1";
    }
    PozicionalasUtanVagyunk = true;
}

void TForr::PontKiir()
{
    if (Vissza == TDXF::KovetkezoPont) {
        if (Codes.Melyseg == 1)
            Pont.Z = depth(ElsoPont);
        if (EPont.R != 0)
            Koriv();
        else if (!sameWord(G, "G1"sv))  // almost every block has the G word of the one before
            G = "G1"sv;
        PozicionalasUtan();
    }
    if (Vissza == TDXF::ElsoPontja)
        EPont.R = 0;
    MondatKiir(G, GE, Pont, EPont);
    EPont = Pont;
    if (!sameWord(GE, G))
        GE = G;
}

void TForr::PozicionalasUtan()
{
    if (!PozicionalasUtanVagyunk)
        return;
    if (!Poz12.empty())
        G += " " + Poz12;
    PozicionalasUtanVagyunk = false;
    if (!ElsoPozicionalasMegvolt) {
        Poz11 = Poz21;
        Poz12 = Poz22;
        ElsoPozicionalasMegvolt = true;
    }
}

void TForr::Koriv()
{
    const double b = EPont.R;
    const std::string_view word = Codes.G2G3 == 1 ? (b > 0 ? "G2"sv : "G3"sv) : (b >= 0 ? "G3"sv : "G2"sv);
    if (!sameWord(G, word))
        G = word;

    const double t = std::fabs(b);
    const double dx = Pont.X - EPont.X;
    const double dy = Pont.Y - EPont.Y;
    const double c = std::sqrt(dx * dx + dy * dy);
    // An arc that is split needs the very radius of the formula for its
    // midpoint; one that is only written needs its digits.
    double r = 0;
    bool overHalf = false;
    const bool written = Codes.Felkor == 1 || t < 1;
    if (!(written && arcRadiusToWrite(c, t, Codes.Tizedesek, r, overHalf)))
        r = arcRadiusByAngle(c, t, overHalf);
    if (!(c > 0) || !std::isfinite(c) || !std::isfinite(r)) {
        // Coinciding end points (or a bulge too small to bend the segment)
        // give no arc: the move is a straight one.
        G = "G1";
        EPont.R = 0;
        return;
    }
    double radius = r;
    if (overHalf) {
        if (Codes.Felkor == 1) {
            radius = -r;
        } else {
            // Split at the arc's midpoint M. Rounding may leave r slightly
            // below half the chord; the centre then lies on the chord.
            const double sign = b > 0 ? 1 : b < 0 ? -1 : 0;
            const double h = std::sqrt(std::fmax(0.0, r * r - c * c / 4));
            TDXFPont m;
            m.X = EPont.X + dx / 2 + sign * h * dy / c + sign * r * dy / c;
            m.Y = EPont.Y + dy / 2 - sign * h * dx / c - sign * r * dx / c;
            m.Z = (Pont.Z + EPont.Z) / 2;
            m.R = b;
            EPont.R = r;
            PozicionalasUtan();
            MondatKiir(G, GE, m, EPont);
            EPont = m;
            GE = G;
        }
    }
    EPont.R = radius;
}

void TForr::setUpAxes()
{
    // "-" as the letter: the axis is not written.
    axisX_ = {Codes.X, {Codes.X_Szorzo, Codes.Tizedesek}, Codes.X != "-"};
    axisY_ = {Codes.Y, {Codes.Y_Szorzo, Codes.Tizedesek}, Codes.Y != "-"};
    axisZ_ = {Codes.Z, {Codes.Z_Szorzo, Codes.Tizedesek}, Codes.Z != "-"};
    axisR_ = {Codes.Radiusz == 1 ? "CR="sv : "R"sv, {1, Codes.Tizedesek}, true};
    xFirst_ = Codes.X == "X";
    // The longest block: the G word and four axis words, each with the room of a number.
    blockRoom_ = Codes.X.size() + Codes.Y.size() + Codes.Z.size() + axisR_.letter.size() +
                 5 * (kMaxNcNumberLength + 1);
}

void TForr::MondatKiir(const std::string& g, const std::string& ge, const TDXFPont& p, const TDXFPont& e)
{
    // The block is composed in a buffer with room for its longest form.
    const std::size_t room = g.size() + blockRoom_;
    if (block_.size() < room)
        block_.resize(room);
    char* const begin = block_.data();
    char* m = begin;
    if (Codes.G_Kod == 1 || !sameWord(g, ge)) {
        copyText(m, g.data(), g.size());
        m += g.size();
        *m++ = ' ';
    }
    // Exact comparisons: a change below the output precision still writes its word.
    if (xFirst_) {
        if (p.X != e.X)
            m = TengelySzo(m, axisX_, p.X);
        if (p.Y != e.Y)
            m = TengelySzo(m, axisY_, p.Y);
    } else {
        if (p.Y != e.Y)
            m = TengelySzo(m, axisY_, p.Y);
        if (p.X != e.X)
            m = TengelySzo(m, axisX_, p.X);
    }
    if (p.Z != e.Z)
        m = TengelySzo(m, axisZ_, p.Z);
    if (e.R != 0)
        m = TengelySzo(m, axisR_, e.R);

    // Trimmed: only the blank after the last word, or a G word that is
    // itself empty, leave blanks at the ends.
    std::string_view block(begin, static_cast<std::size_t>(m - begin));
    while (!block.empty() && static_cast<unsigned char>(block.back()) <= ' ')
        block.remove_suffix(1);
    while (!block.empty() && static_cast<unsigned char>(block.front()) <= ' ')
        block.remove_prefix(1);
    if (notFinite_)
        return;  // never "inf" or "nan" in a program: Kontur gives up
    if (!block.empty() && !sameWord(block, ElozoMondat))
        Ir(block);
    // The block stays where it is for the comparison with the next one,
    // which is composed in the other buffer.
    ElozoMondat = block;
    block_.swap(previousBlock_);
}

} // namespace vordex
