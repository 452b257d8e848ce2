#include "core/tooltables/SiemensTools.h"

#include "core/textio/NumberText.h"
#include "core/textio/IntParse.h"
#include "core/textio/TextLines.h"
#include "core/textio/Utf8.h"
#include "core/tooltables/SorTisztit.h"

#include <cmath>
#include <optional>

namespace vordex {
namespace {

constexpr std::string_view kReport = "Hibás sor : ";

// A conversion as the reports judge it: the value read up to the first
// character that cannot belong to the number, and whether the whole text was
// that number.
struct Whole {
    long long value = 0;
    bool ok = false;
};

struct Decimal {
    double value = 0;
    bool ok = false;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Optional sign and decimal digits; "5X" is 5 and "X" is 0, both failed.
// A number beyond 32 bits fails and keeps the nearest limit.
Whole readWhole(std::string_view text)
{
    Whole w;
    w.value = parseLeadingInt32(text).value_or(0);
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size())
        return w;
    for (; i < text.size(); ++i)
        if (!isDigit(text[i]))
            return w;
    w.ok = parseInt32(text).has_value();
    return w;
}

// A decimal value: "." the only separator, optional sign and exponent, and
// finite. One that fails keeps the number it begins with, or 0.
Decimal readDecimal(std::string_view text)
{
    NumberRead read = readNumber(text);
    const bool whole = read.valid && read.length == text.size() && std::isfinite(read.value);
    if (!read.valid) {
        // An exponent letter without digits ends the number before it.
        const std::size_t letter = text.substr(0, read.length).find_first_of("Ee");
        if (letter != std::string_view::npos)
            read = readNumber(text.substr(0, letter));
    }
    return {read.valid && std::isfinite(read.value) ? read.value : 0, whole};
}

std::string toolName(std::string_view quoted)
{
    // Without the quotation marks, whatever characters they are.
    const std::size_t characters = utf8CharacterCount(quoted);
    if (characters < 2)
        return std::string(kSiemensNameWidth, ' ');
    const std::size_t first = utf8ByteOffset(quoted, 1);
    const std::size_t last = utf8ByteOffset(quoted, characters - 1);
    std::string name(quoted.substr(first, last - first));
    const std::size_t length = characters - 2;
    if (length < kSiemensNameWidth)
        name.append(kSiemensNameWidth - length, ' ');
    return name;
}

enum class Key { Name, Edge, X, Z, R, XWear, ZWear, RWear, Turret, Position, Other };

Key keyOf(std::string_view key)
{
    if (key == "TP2") return Key::Name;
    if (key == "DP1") return Key::Edge;
    if (key == "DP2") return Key::Position;
    if (key == "DP3") return Key::X;
    if (key == "DP4") return Key::Z;
    if (key == "DP6") return Key::R;
    if (key == "DP12") return Key::XWear;
    if (key == "DP13") return Key::ZWear;
    if (key == "DP15") return Key::RWear;
    if (key == "MPP6") return Key::Turret;
    return Key::Other;
}

std::array<double, kSiemensEdgeCount>* decimalField(szerszam& tool, Key key)
{
    switch (key) {
    case Key::X: return &tool.x;
    case Key::Z: return &tool.z;
    case Key::R: return &tool.r;
    case Key::XWear: return &tool.xk;
    case Key::ZWear: return &tool.zk;
    case Key::RWear: return &tool.rk;
    default: return nullptr;
    }
}

// A "$TC_" line, normalised; `data` is the text after "$TC_".
void readToolData(std::string_view line, std::string_view data, SiemensStore& store, std::vector<std::string>& reports)
{
    const std::size_t equals = data.find('=');
    const std::string_view left = data.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : data.substr(equals + 1);

    const std::size_t open = left.find('[');
    const std::string_view keyText = left.substr(0, open);
    std::string_view indexText;
    if (open != std::string_view::npos) {
        const std::size_t close = left.find(']', open + 1);
        indexText = left.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    }
    const std::size_t comma = indexText.find(',');
    const Whole first = readWhole(indexText.substr(0, comma));
    std::optional<Whole> second;
    if (comma != std::string_view::npos)
        second = readWhole(indexText.substr(comma + 1));
    const bool lastIndexOk = second ? second->ok : first.ok;

    const Key key = keyOf(keyText);
    const bool toolInStore = first.value >= 1 && first.value <= kSiemensToolCount;
    const bool edgeInStore = toolInStore && second && second->value >= 1 && second->value <= kSiemensEdgeCount;
    szerszam* tool = toolInStore ? &store.sz[static_cast<std::size_t>(first.value - 1)] : nullptr;
    const std::size_t edge = edgeInStore ? static_cast<std::size_t>(second->value - 1) : 0;

    bool ok = lastIndexOk;
    switch (key) {
    case Key::Name:
        if (tool)
            tool->nev = toolName(value);
        break;
    case Key::Edge:
        if (edgeInStore)
            tool->elek[edge] = true;
        break;
    case Key::X:
    case Key::Z:
    case Key::R:
    case Key::XWear:
    case Key::ZWear:
    case Key::RWear: {
        const Decimal d = readDecimal(value);
        ok = d.ok;
        if (edgeInStore)
            (*decimalField(*tool, key))[edge] = d.value;
        break;
    }
    case Key::Turret: {
        // The first index, the magazine, is not used.
        const Whole number = readWhole(value);
        ok = number.ok;
        if (second && second->value >= 1 && second->value <= kSiemensTurretPlaces)
            store.revfej[static_cast<std::size_t>(second->value - 1)] = static_cast<int>(number.value);
        break;
    }
    case Key::Position: {
        const Whole position = readWhole(value);
        ok = position.ok && position.value >= 0 && position.value <= 9;
        if (ok && edgeInStore)
            tool->q[edge] = static_cast<double>(position.value);
        break;
    }
    case Key::Other:
        break;
    }
    if (!ok)
        reports.push_back(std::string(kReport).append(line));
}

// The values after the keys "X1,", "Z1," and "C1," of one bracketed part,
// each running up to the next "," or the part's end. A key the part lacks
// leaves its value as it was.
void readFramePart(std::string_view part, double* values)
{
    static constexpr std::string_view kKeys[] = {"X1,", "Z1,", "C1,"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t key = part.find(kKeys[i]);
        if (key == std::string_view::npos)
            continue;
        const std::size_t start = key + kKeys[i].size();
        const std::size_t stop = part.find(',', start);
        values[i] = readDecimal(part.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start)).value;
    }
}

// The coarse part runs up to the first ")", the fine part from there up to
// the next one; so a key missing from one part is never taken from the other.
void readFrame(std::string_view text, FrameRow& row, bool withFine)
{
    const std::size_t end = text.find(')');
    readFramePart(text.substr(0, end), &row[0]);
    if (!withFine || end == std::string_view::npos)
        return;
    const std::string_view rest = text.substr(end + 1);
    readFramePart(rest.substr(0, rest.find(')')), &row[3]);
}

} // namespace

SiemensStore::SiemensStore() : sz(kSiemensToolCount) {}

void SiemensStore::SzerszamokTorlese()
{
    for (szerszam& tool : sz)
        tool = szerszam{};
    kr = {};
    revfej = {};
}

const szerszam* SiemensStore::tool(long long n) const
{
    return n >= 1 && n <= kSiemensToolCount ? &sz[static_cast<std::size_t>(n - 1)] : nullptr;
}

void readSiemensText(std::string_view text, SiemensStore& store, std::vector<std::string>& reports)
{
    constexpr std::string_view kToolData = "$TC_";
    constexpr std::string_view kBaseFrame = "$P_SETFR=";
    constexpr std::string_view kSettableFrame = "$P_UIFR[";
    for (std::string_view raw : TextLines(text)) {
        if (raw.find('$') == std::string_view::npos)
            continue;  // none of the three kinds
        const std::string line = SorTisztit(raw);
        const std::string_view view(line);
        if (view.starts_with(kToolData)) {
            readToolData(view, view.substr(kToolData.size()), store, reports);
        } else if (view.starts_with(kBaseFrame)) {
            readFrame(view.substr(kBaseFrame.size()), store.kr[0], false);
        } else if (view.starts_with(kSettableFrame) && view.size() > kSettableFrame.size()) {
            const char digit = view[kSettableFrame.size()];
            if (digit >= '0' && digit < '0' + kSiemensFrameRows)
                readFrame(view.substr(kSettableFrame.size() + 1), store.kr[static_cast<std::size_t>(digit - '0')], true);
        }
    }
}

} // namespace vordex
