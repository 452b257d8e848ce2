#pragma once
// Polyline vertices out of a DXF drawing, one vertex per call.
//
// The reader does not parse the DXF structure: it scans lines for the
// current separator profile's marker texts and then reads group-code/value
// pairs. Two layouts: "R13" (a POLYLINE entity followed by VERTEX entities)
// and "2012" (one LWPOLYLINE entity holding all its vertices). Only the
// current line is held, so memory does not grow with the drawing.

#include "core/textio/DecimalText.h"
#include "core/codegen/Inline.h"
#include "core/codegen/Profiles.h"
#include "core/textio/TText.h"
#include "core/platform/Dialogs.h"
#include "core/textio/IntParse.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

struct TDXFPont {
    double X = 0;
    double Y = 0;
    double Z = 0;
    double R = 0;     // bulge of the segment that starts here; the generator puts the arc's radius here
    double Z0 = 0;    // elevation of the polyline
    double T = 0;     // thickness of the polyline
    double Zart = 0;  // flags of the polyline (bit 0: closed)
};

// The closed bit of TDXFPont::Zart: the flags read as a real, their fraction dropped, are odd.
inline bool odd(double flags) { return std::fmod(std::trunc(flags), 2.0) != 0; }

class TDXF {
public:
    // Answers of Pont.
    static constexpr std::uint8_t KovetkezoPont = 0;  // a further vertex of the same polyline
    static constexpr std::uint8_t ElsoPontja = 1;     // the first vertex of a new polyline
    static constexpr std::uint8_t Vege = 2;           // no vertex left; the drawing is closed

    // `ForrasDir`: the folder drawing names are taken relative to.
    TDXF(Dialogs& dialogs, const TDXFElvalaszto& Elvalaszto, std::string ForrasDir);
    ~TDXF();
    TDXF(const TDXF&) = delete;
    TDXF& operator=(const TDXF&) = delete;

    // Opens drawing `fnev` below ForrasDir (letter case ignored, "\" and "/"
    // both separate folders, an absolute name is still taken relative) and
    // reads up to the section line. False when it cannot be opened (the
    // message has been shown) or the section line is missing (no message).
    bool Megnyit(const std::string& fnev);
    // The file Megnyit takes drawing `fnev` from (as it found it, or as the
    // name was written when nothing is found).
    std::string ResolvedName(const std::string& fnev) const;

    // Reads the next vertex into `p`; fields a call does not set keep their
    // values. After Vege the reader is closed and must not be asked again.
    std::uint8_t Pont(TDXFPont& p);

    // Values as read: rounded to Elvalaszto.Kerekit decimals, ties to even.
    double Kerekites(double x) const;

    bool Zart = false;  // a polyline's flags were read (an odd value in the 2012 layout)

    // A read error cut the drawing short (its message has been shown).
    bool ReadFailed() const { return readFailed_; }
    // The reading ran to the end of the file and the drawing does not end on
    // the 0 / EOF pair: it was cut short (saved while still being written,
    // say), and its last polyline may be missing or partial.
    bool EndMissing() const { return endMissing_; }
    // The file opened last, as ResolvedName gave it.
    const std::string& FileName() const { return fileName_; }

private:
    std::uint8_t vertexR13(TDXFPont& p);
    std::uint8_t vertex2012(TDXFPont& p);
    std::uint8_t finish();
    std::string resolve(const std::string& fnev, bool& found) const;

    bool hasLine();                                    // a line is left to read
    void readLine();                                   // the next line becomes the current one
    std::int32_t readGroupCode();                      // the next line as a group code
    double readValue();                                // the next line as a value, rounded as read
    const std::string& upperLine();                    // the current line in upper case (one that is not ASCII)
    bool lineContains(const std::string& marker);      // the current line holds the marker
    bool longLineContains(const std::string& marker);  // the same, for a line as long as the marker or longer
    bool lineEquals(const std::string& marker);        // the current line is the marker

    Dialogs& dialogs_;
    const TDXFElvalaszto& Elvalaszto;
    std::string ForrasDir;
    std::optional<TText> f;
    std::int32_t ElozoKod = -255;
    double ElozoX = 0;
    double KerSzor = 1;
    int roundingDecimals_ = 0;  // Elvalaszto.Kerekit, at hand for every value

    enum class Layout { R13, L2012, None } layout_ = Layout::None;
    std::string_view line_;  // the current line as read, valid until the next read or end test
    // The current line is plain ASCII (compared where it lies), has other
    // characters, or has them and its upper case is in upper_.
    enum class LineCase : std::uint8_t { Ascii, Other, Upper } lineCase_ = LineCase::Ascii;
    std::string upper_;
    bool readFailed_ = false;
    bool endMissing_ = false;
    std::string fileName_;
};

// The line reading of every vertex: always inlined into the readers of the
// two layouts (without the hint 6 to 9 % slower on a drawing's millions of
// lines, bench/README.md).

VORDEX_ALWAYS_INLINE bool TDXF::hasLine()
{
    if (!f || readFailed_)
        return false;
    try {
        return !f->Vege();
    } catch (const TextFileError& e) {
        dialogs_.error(TText::Title, e.what());
        readFailed_ = true;
        return false;
    }
}

VORDEX_ALWAYS_INLINE void TDXF::readLine()
{
    lineCase_ = LineCase::Ascii;
    if (!f || readFailed_) {
        line_ = {};
        return;
    }
    if (!f->Olvas(line_)) {
        readFailed_ = true;
        line_ = {};
    } else if (!f->lineIsAscii()) {
        lineCase_ = LineCase::Other;
    }
}

// An ASCII line is compared where it lies, letter by letter in upper case
// (most lines of a drawing are shorter than a marker: nothing to compare);
// only a line with other characters is upper-cased as a whole (the case
// rules of UTF-8 may change its length).
VORDEX_ALWAYS_INLINE bool TDXF::lineContains(const std::string& marker)
{
    // Most lines are shorter than a marker: nothing to compare.
    if (lineCase_ == LineCase::Ascii && line_.size() < marker.size())
        return false;
    return longLineContains(marker);
}

VORDEX_ALWAYS_INLINE std::int32_t TDXF::readGroupCode()
{
    readLine();
    // The usual group code line: blanks, then one to three digits.
    const char* p = line_.data();
    const char* const end = p + line_.size();
    while (p != end && *p == ' ')
        ++p;
    const std::size_t digits = static_cast<std::size_t>(end - p);
    if (digits - 1 < 3) {  // 1 to 3 (unsigned: no digit at all wraps to the largest value)
        std::int32_t code = 0;
        for (; p != end; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (digit > 9)
                return parseLeadingInt32(line_).value_or(0);
            code = code * 10 + static_cast<std::int32_t>(digit);
        }
        return code;
    }
    return parseLeadingInt32(line_).value_or(0);
}

VORDEX_ALWAYS_INLINE double TDXF::readValue()
{
    readLine();
    double x = 0;
    int decimals = -1;
    if (!parsePlainDecimal(line_, x, decimals))
        x = parseLeadingDecimal(line_, &decimals).value_or(0.0);
    // A value written with no more decimals than are kept is rounded already.
    if (decimals >= 0 && decimals <= roundingDecimals_)
        return x;
    return Kerekites(x);
}

} // namespace vordex
