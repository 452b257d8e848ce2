/*
 * Lays out the offsets of an NCT program as text in three starred sections: tool geometry, tool
 * wear and zero offsets. The program is first parsed into an NctOffsets; one pass over the tools
 * then fills two lists of rows, because the whole geometry section comes before the wear section.
 * Empty cells are dotted to the width of a filled one, so the columns line up.
 */
#include "core/tooltables/NctTable.h"

#include "core/tooltables/FixedCell.h"

#include <array>
#include <cstddef>

namespace vordex {

namespace {

struct Column {
    int group;
    const char* label;
};

// The group is the first two digits of the variable number: the X geometry of tool 7 is group 15,
// read from #15007.
constexpr std::array<Column, 4> kGeometry = {{{15, " X"}, {19, " Y"}, {16, " Z"}, {17, " R"}}};
constexpr int kGeometryQ = 13;
constexpr std::array<Column, 4> kWear = {{{10, " X"}, {14, " Y"}, {11, " Z"}, {12, " R"}}};

struct ZeroGroup {
    const char* name;
    int first;  // its first variable; eight in all
};

// The last group ends at 5321 + 7 = 5328, which is kLastZero.
constexpr std::array<ZeroGroup, 7> kZeroGroups = {
    {{"ELT", 5201}, {"G54", 5221}, {"G55", 5241}, {"G56", 5261}, {"G57", 5281}, {"G58", 5301}, {"G59", 5321}}};

// Letter and position within the group, in the row's order.
struct ZeroColumn {
    char letter;
    int position;
};

// Positions count from 1: Y of G54 is 5221 + 7 - 1 = 5227.
constexpr std::array<ZeroColumn, 6> kZeroColumns = {{{'X', 1}, {'Y', 7}, {'Z', 2}, {'W', 3}, {'B', 5}, {'C', 4}}};

// Holds for 0 to 99 only: 7 gives "07", but 100 would start with ':'.
std::string twoDigits(int n)
{
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string stars(std::size_t n)
{
    return std::string(n, '*');
}

// The caller counts the padding in characters, since "Kopás" is five characters but six bytes: 1 +
// 22 + 5 + 22 + 1 makes the 51 of its star lines.
std::string title(std::size_t before, const char* text, std::size_t after)
{
    return "*" + std::string(before, ' ') + text + std::string(after, ' ') + "*";
}

// A tool cell with its following space.
std::string toolCell(const NctOffsets& offsets, int tool, const Column& column)
{
    // Both forms are 12 characters wide: 12.5 under X gives " X   12.500 ". A number longer than
    // eight characters pushes the rest of the row to the right.
    if (!offsets.hasTool(tool, column.group))
        return " .......... ";
    return std::string(column.label) + " " + fixedCell(offsets.tool(tool, column.group), 8, 3) + " ";
}

} // namespace

std::vector<std::string> nctTableLines(const NctOffsets& offsets)
{
    std::vector<std::string> geometry;
    std::vector<std::string> wear;
    for (int tool = NctOffsets::kFirstTool; tool <= NctOffsets::kLastTool; ++tool) {
        // Q is not among the kGeometry columns, so it is asked first; a tool with nothing but Q
        // still gets its rows.
        bool present = offsets.hasTool(tool, kGeometryQ);
        std::string row = "G" + twoDigits(tool) + " ";
        for (const Column& column : kGeometry) {
            present = present || offsets.hasTool(tool, column.group);
            row += toolCell(offsets, tool, column);
        }
        if (!present)
            continue;  // wear values of a tool without geometry are not shown either
        row += offsets.hasTool(tool, kGeometryQ) ? " Q " + fixedCell(offsets.tool(tool, kGeometryQ), 0, 0) + " "
                                                 : " ... ";
        geometry.push_back(row);
        std::string wearRow = "W" + twoDigits(tool) + " ";
        for (const Column& column : kWear)
            wearRow += toolCell(offsets, tool, column);
        wear.push_back(wearRow);
    }

    std::vector<std::string> lines = {stars(56), title(23, "Geometria", 22), stars(56), ""};
    lines.insert(lines.end(), geometry.begin(), geometry.end());
    lines.insert(lines.end(), {"", stars(51), title(22, "Kopás", 22), stars(51), ""});
    lines.insert(lines.end(), wear.begin(), wear.end());
    lines.insert(lines.end(), {"", stars(75), title(29, "Nullponteltolás", 29), stars(75), ""});

    for (const ZeroGroup& group : kZeroGroups) {
        bool present = false;
        // A zero offset of 0 counts as empty, while a tool offset of 0 is a value and prints as
        // 0.000.
        for (int position = 1; position <= 8; ++position)
            present = present || offsets.zero(group.first + position - 1) != 0;
        if (!present)
            continue;
        std::string row = std::string(group.name) + " ";
        for (const ZeroColumn& column : kZeroColumns) {
            const double value = offsets.zero(group.first + column.position - 1);
            if (value == 0)
                row += " .......... ";
            else
                row += std::string(" ") + column.letter + " " + fixedCell(value, 8, 3) + " ";
        }
        lines.push_back(row);
    }
    return lines;
}

std::vector<std::string> NCTFeldolgoz(std::string_view editorText)
{
    return nctTableLines(readNctOffsets(editorText));
}

} // namespace vordex
