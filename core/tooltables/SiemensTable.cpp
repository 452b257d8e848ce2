/*
 * Turns the text of a Siemens tool program into the lines of a fixed-width table. SiemensFeldolgoz
 * empties the store, writes title and header, has readSiemensText fill the store, and then builds
 * the turret rows and frames from what was stored. OsszesSzerszam reads the same store without
 * changing it, so it lists the tools of the last text read. Both draw a tool through appendEdges
 * and differ in the prefix they hand it.
 */
#include "core/tooltables/SiemensTable.h"

#include "core/textio/FileFilter.h"
#include "core/textio/Utf8.h"
#include "core/tooltables/FixedCell.h"

#include <algorithm>
#include <numeric>

namespace vordex {
namespace {

constexpr std::string_view kToolHeader[] = {
    "+---+-----------------+--+-Sugár-+-------+------+-+------+------+------+",
    "|Poz|Név              |Él|   X   |   Z   |  R   |Q|Xkopás|Zkopás|Rkopás|",
    "+===+=================+==+=======+=======+======+=+======+======+======+",
};
constexpr std::string_view kToolSeparator = "+---+-----------------+--+-------+-------+------+-+------+------+------+";
// Follows placePrefix, whose closing bar is its left border; the 17 blanks are the name column.
constexpr std::string_view kEmptyPlace = "                 |  |       |       |      | |      |      |      |";
// Has no bar at its end, because appendEdges starts the edge column with "|D".
constexpr std::string_view kNextEdge = "|   |                 ";
constexpr std::string_view kNoPlace = "|   |";

constexpr std::string_view kFrameHeader[] = {
    "+-------+-Sugár--+--------+--------+",
    "| Koord | XTR*   | ZTR*   |  CTR*  |",
    "+=======+========+========+========+",
};
constexpr std::string_view kFrameSeparator = "+-------+--------+--------+--------+";
// Indexed by the row of store.kr, so a further frame row needs a name here too.
constexpr std::string_view kFrameNames[] = {"Base", "G54", "G55", "G56", "G57"};

std::string placePrefix(int place)
{
    return (place < 10 ? "|T0" : "|T") + std::to_string(place) + "|";
}

// A name the tool never got still fills its column.
std::string paddedName(const std::string& name)
{
    // Counted in characters, not bytes: "Fúró" has 4 characters in 6 bytes, and padding by size()
    // would leave the column two short.
    const std::size_t length = utf8CharacterCount(name);
    return length < kSiemensNameWidth ? name + std::string(kSiemensNameWidth - length, ' ') : name;
}

// Zero shows as an empty cell.
std::string wearCell(double value)
{
    // Only an exact zero is blank: 0.0001 still prints as " 0.000". The radius column uses this
    // too.
    return value == 0 ? std::string(6, ' ') : fixedCell(value, 6, 3);
}

// The edge lines of a tool: the first starts with `prefix` (place and name),
// the others with blank place and name columns. Returns whether any was written.
bool appendEdges(std::vector<std::string>& lines, const szerszam& tool, const std::string& prefix)
{
    bool any = false;
    for (std::size_t e = 0; e < tool.elek.size(); ++e) {
        if (!tool.elek[e])
            continue;
        // The prefix goes to the first edge that exists, not to edge 1: with edges 2 and 4 set,
        // the D2 line carries place and name and the D4 line the blanks.
        std::string line(any ? std::string(kNextEdge) : prefix);
        line += "|D";
        line += static_cast<char>('1' + e);
        line += '|';
        line += fixedCell(tool.x[e], 7, 3);
        line += '|';
        line += fixedCell(tool.z[e], 7, 3);
        line += '|';
        line += wearCell(tool.r[e]);
        line += '|';
        // readToolData stores only whole numbers from 0 to 9 here, so the cast loses nothing and
        // the column stays one character wide.
        line += std::to_string(static_cast<int>(tool.q[e]));
        line += '|';
        for (double wear : {tool.xk[e], tool.zk[e], tool.rk[e]}) {
            line += wearCell(wear);
            line += '|';
        }
        lines.push_back(std::move(line));
        any = true;
    }
    return any;
}

void appendLines(std::vector<std::string>& lines, std::initializer_list<std::string_view> add)
{
    lines.insert(lines.end(), add.begin(), add.end());
}

// `first` is 0 for the coarse values X, Z, C and 3 for the fine ones, the layout readFrame fills.
std::string frameValues(const FrameRow& row, std::size_t first)
{
    std::string text;
    for (std::size_t i = first; i < first + 3; ++i)
        text += fixedCell(row[i], 8, 3) + "|";
    return text;
}

std::string_view fileNameOnly(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

} // namespace

std::vector<std::string> SiemensFeldolgoz(SiemensStore& store, std::string_view text, std::string_view fileName)
{
    // Must come before reading: readSiemensText only sets what the text names, so edges and places
    // of an earlier text would otherwise stay in the table.
    store.SzerszamokTorlese();
    std::vector<std::string> lines;
    lines.emplace_back("Spinner szerszámozás");
    lines.emplace_back();
    lines.push_back("Könyvtár: " + directoryOf(fileName));
    lines.push_back(std::string("Fájlnév : ").append(fileNameOnly(fileName)));
    lines.emplace_back();
    appendLines(lines, {kToolHeader[0], kToolHeader[1], kToolHeader[2]});

    // Reports are appended straight to the table, so they stand between the header and the first
    // turret row.
    readSiemensText(text, store, lines);

    for (int place = 1; place <= kSiemensTurretPlaces; ++place) {
        const std::string prefix = placePrefix(place);
        const int number = store.revfej[static_cast<std::size_t>(place - 1)];
        // A place the text never filled holds 0 after the clearing.
        if (number < 1) {
            lines.push_back(prefix + std::string(kEmptyPlace));
        } else if (const szerszam* tool = store.tool(number)) {
            appendEdges(lines, *tool, prefix + paddedName(tool->nev));
        }
        // A number beyond the store names a tool without edges: no line.
        lines.emplace_back(kToolSeparator);
    }

    appendLines(lines, {"", "Nullponteltolások, Munkadarab koordinátarendszerek", ""});
    appendLines(lines, {kFrameHeader[0], kFrameHeader[1], kFrameHeader[2]});
    // The base frame is shown even when all zero, and without a fine line, since only its coarse
    // part is read.
    lines.push_back("| Base  |" + frameValues(store.kr[0], 0));
    lines.emplace_back(kFrameSeparator);
    for (std::size_t row = 1; row < store.kr.size(); ++row) {
        const FrameRow& frame = store.kr[row];
        // One value other than zero, coarse or fine, is enough to show both lines of the frame.
        if (std::all_of(frame.begin(), frame.end(), [](double v) { return v == 0; }))
            continue;
        lines.push_back(std::string("| ").append(kFrameNames[row]).append("   |") + frameValues(frame, 0));
        lines.push_back("|  Fine |" + frameValues(frame, 3));
        lines.emplace_back(kFrameSeparator);
    }
    return lines;
}

std::vector<std::string> OsszesSzerszam(const SiemensStore& store)
{
    // Indices are sorted instead of the tools, because a tool's number is its index plus one; the
    // stable sort keeps equal names in number order.
    std::vector<std::size_t> order(store.sz.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::string compares by unsigned character codes.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return store.sz[a].nev < store.sz[b].nev; });

    std::vector<std::string> lines;
    appendLines(lines, {"", "Az összes szerszám", ""});
    appendLines(lines, {kToolHeader[0], kToolHeader[1], kToolHeader[2]});
    for (std::size_t index : order) {
        const szerszam& tool = store.sz[index];
        const int number = static_cast<int>(index) + 1;
        const auto place = std::find(store.revfej.begin(), store.revfej.end(), number);
        std::string prefix = place == store.revfej.end()
                                 ? std::string(kNoPlace)
                                 : placePrefix(static_cast<int>(place - store.revfej.begin()) + 1);
        // A tool without edges leaves no separator either, unlike in the turret table, where each
        // place ends with one.
        if (appendEdges(lines, tool, prefix + paddedName(tool.nev)))
            lines.emplace_back(kToolSeparator);
    }
    return lines;
}

} // namespace vordex
