// The Siemens reader and table, case by case: each case's input is a few
// lines, and what it checks is a whole part of the table (the reports, one
// turret position's lines, the frame rows), so a misplaced space fails.

#include "core/tooltables/SiemensTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace vordex;
using Lines = std::vector<std::string>;

namespace {

constexpr int kHeaderLines = 8;  // title, blank, folder, name, blank, three header lines
// Closes each turret position's block. cut() finds the end of a block by this exact text, so it
// must match the table to the character.
const std::string kSeparator = "+---+-----------------+--+-------+-------+------+-+------+------+------+";
const std::string kFrameSeparator = "+-------+--------+--------+--------+";

// A table cut into its parts.
struct Parts {
    // Holds the lines with the "Hibás sor : " prefix, which stand between the header and the first
    // position.
    Lines reports;
    std::array<Lines, 12> places;  // each position's lines with its separator
    Lines frames;                  // from the base row to the end
};

// Walks the table once from top to bottom with a single index, so the parts have to be read in the
// order they are printed.
Parts cut(const Lines& table)
{
    Parts parts;
    std::size_t i = kHeaderLines;
    while (i < table.size() && table[i].starts_with("Hibás sor : "))
        parts.reports.push_back(table[i++]);
    // Each position takes lines up to and including its separator. If a separator is missing, that
    // position swallows the rest of the table and the later ones stay empty, which then shows up
    // in the comparisons.
    for (Lines& place : parts.places) {
        while (i < table.size()) {
            place.push_back(table[i++]);
            if (place.back() == kSeparator)
                break;
        }
    }
    i += 6;  // blank, title, blank, three header lines
    // Confirms that the six skipped lines ended on the frame header's underline. at() throws when
    // the table is too short, before the iterator below could be moved past the end.
    EXPECT_EQ(table.at(i - 1), "+=======+========+========+========+");
    parts.frames.assign(table.begin() + static_cast<std::ptrdiff_t>(i), table.end());
    return parts;
}

// Takes the store from the caller, for tests that use it again after the build. The file name is
// fixed, since Parts leaves the header out.
Parts build(const std::string& text, SiemensStore& store)
{
    return cut(SiemensFeldolgoz(store, text, "D:\\CNC\\t.spi"));
}

// Gives each call a store of its own, so one case can't affect the next.
Parts build(const std::string& text)
{
    SiemensStore store;
    return build(text, store);
}

// The line of a position that holds no tool, without its separator. The number is padded to two
// digits: 3 gives T03 and 12 gives T12.
std::string emptyPlace(int p)
{
    return (p < 10 ? "|T0" : "|T") + std::to_string(p) + "|                 |  |       |       |      | |      |      |      |";
}

TEST(SiemensTable, HeaderAndFileName)
{
    // The path is split at its last backslash: the folder is shown without a closing one, and the
    // file name keeps its accent and letter case.
    SiemensStore store;
    const Lines table = SiemensFeldolgoz(store, "", "D:\\CNC\\Spinner\\Szerszám.spi");
    const Lines head(table.begin(), table.begin() + kHeaderLines);
    EXPECT_EQ(head, (Lines{
                        "Spinner szerszámozás",
                        "",
                        "Könyvtár: D:\\CNC\\Spinner",
                        "Fájlnév : Szerszám.spi",
                        "",
                        "+---+-----------------+--+-Sugár-+-------+------+-+------+------+------+",
                        "|Poz|Név              |Él|   X   |   Z   |  R   |Q|Xkopás|Zkopás|Rkopás|",
                        "+===+=================+==+=======+=======+======+=+======+======+======+",
                    }));
}

// Which tool-data lines are reported, as the normalised line.
TEST(SiemensTable, Reports)
{
    // The lines are written in capitals and without spaces, so a report can be compared with the
    // input as it stands.
    struct Case {
        const char* line;
        bool reported;
    };
    // Text that does not convert and a number outside the store are treated differently. The first
    // is reported when it is in the part that counts for that kind of line: the value for $TC_DP3,
    // the last index for $TC_DP1. The second is dropped without a word, as with tool 600, edge 10
    // or turret position 13. $TC_DP2 is stricter, since its value must also be a whole number from
    // 0 to 9.
    const Case cases[] = {
        {"$TC_DP2[5,1]=10", true},      // out of 0 to 9
        {"$TC_DP2[5,1]=2.5", true},     // not whole
        {"$TC_DP2[5,1]=-1", true},
        {"$TC_DP2[5,1]=3", false},
        {"$TC_DP3[5,X]=1", false},      // the value decides, and it converts
        {"$TC_DP1[5,X]=1", true},       // the last index decides
        {"$TC_DP1[5X,1]=1", false},     // not the first one
        {"$TC_TP2[X]=\"A\"", true},
        {"$TC_TP2[5]=\"A\"", false},
        {"$TC_DP7[5,1]=1", false},      // no meaning here, indexes fine
        {"$TC_DP7[5,1X]=1", true},
        {"$TC_MAMNUM=1", true},         // no index at all
        {"$TC_DP3[5,1]=12,5", true},    // decimal comma
        {"$TC_DP3[5,1]=1.5;X", true},   // trailing comment
        {"$TC_DP3[5,1]=1E400", true},   // beyond a double
        {"$TC_DP3[5,1]=", true},
        {"$TC_DP3[5,1]", true},         // no "="
        {"$TC_DP3[5,1]=-.5e-1", false},
        {"$TC_DP3[600,1]=1", false},    // outside the store, silently
        {"$TC_DP3[5,10]=1", false},
        {"$TC_MPP6[1,13]=5", false},
        {"$TC_MPP6[1,3]=5X", true},
        {"$TC_MPP6[1,3]=99999999999", true},  // beyond 32 bits
        {"$TC_DP1[5,99999999999]=1", true},
        {"$P_UIFR[1]=garbage", false},  // frames are never reported
        {"N10 $TC_DP3[5,1]=X", false},  // not a tool-data line
    };
    for (const Case& c : cases) {
        // Each line is built alone, and the whole list is compared, so a line reported twice fails
        // too.
        const Parts parts = build(c.line);
        if (c.reported)
            EXPECT_EQ(parts.reports, Lines{"Hibás sor : " + std::string(c.line)}) << c.line;
        else
            EXPECT_TRUE(parts.reports.empty()) << c.line;
    }
}

TEST(SiemensTable, ReportsAreNormalisedAndInOrder)
{
    // The first line is reported because 12 is above 9, the third because its edge index is a
    // letter. The comment line and the valid turret line between and after them add nothing.
    const Parts parts = build("$tc_dp2 [5, 1] = 12\n;x\n $TC_DP1[1,a]=1\n$TC_MPP6[1,1]=5\n");
    EXPECT_EQ(parts.reports, (Lines{"Hibás sor : $TC_DP2[5,1]=12", "Hibás sor : $TC_DP1[1,A]=1"}));
}

// The lines of one turret position for a few input lines.
TEST(SiemensTable, TurretPositions)
{
    // The place counts from 1, as on the turret, while Parts::places counts from 0.
    struct Case {
        const char* name;
        const char* text;
        int place;
        Lines lines;  // without the separator
    };
    // The name loses its space, is put in capitals and is padded to the 17 characters of its
    // column: "Drill 10" becomes DRILL10 and ten spaces.
    const std::string t3 = "|T03|DRILL10          ";
    // An edge is listed once $TC_DP1 gives it a value other than 0. A position whose tool has no
    // such edge prints only its separator, which is the empty list here, while a position set to
    // tool 0 prints the blank line of emptyPlace(). X and Z show 0.000 when they are zero, but R
    // and the three wear columns stay blank. Position and name stand only on the first listed
    // edge, even if that is D2. Numbers and names too long for their cell widen it: -1234.5678 is
    // shown as -1234.568 in a column of seven.
    const Case cases[] = {
        {"no tool for the position", "$TC_MPP6[1,3]=5", 3, {}},
        {"example edge line", "$TC_MPP6[1,3]=5\n$TC_TP2[5]=\"Drill 10\"\n$TC_DP1[5,1]=120\n$TC_DP3[5,1]=-25.5", 3,
         {t3 + "|D1|-25.500|  0.000|      |0|      |      |      |"}},
        {"only edge two", "$TC_MPP6[1,3]=5\n$TC_TP2[5]=\"Drill 10\"\n$TC_DP1[5,2]=1", 3,
         {t3 + "|D2|  0.000|  0.000|      |0|      |      |      |"}},
        {"all the values and a second edge",
         "$TC_MPP6[1,12]=7\n$TC_TP2[7]=\"SCHRUPP 80\"\n$TC_DP1[7,1]=500\n$TC_DP3[7,1]=100.5\n$TC_DP4[7,1]=45.125\n"
         "$TC_DP6[7,1]=0.8\n$TC_DP2[7,1]=3\n$TC_DP12[7,1]=-0.02\n$TC_DP13[7,1]=0.015\n$TC_DP15[7,1]=0.1\n"
         "$TC_DP1[7,3]=500\n$TC_DP4[7,3]=-1234.5678",
         12,
         {"|T12|SCHRUPP80        |D1|100.500| 45.125| 0.800|3|-0.020| 0.015| 0.100|",
          "|   |                 |D3|  0.000|-1234.568|      |0|      |      |      |"}},
        {"edge position 3, then a reported one stores nothing",
         "$TC_MPP6[1,1]=2\n$TC_TP2[2]=\"A\"\n$TC_DP1[2,1]=1\n$TC_DP2[2,1]=3\n$TC_DP2[2,1]=10", 1,
         {"|T01|A                |D1|  0.000|  0.000|      |3|      |      |      |"}},
        {"a reported decimal keeps the number it begins with",
         "$TC_MPP6[1,1]=2\n$TC_TP2[2]=\"A\"\n$TC_DP1[2,1]=1\n$TC_DP3[2,1]=12,5\n$TC_DP4[2,1]=X", 1,
         {"|T01|A                |D1| 12.000|  0.000|      |0|      |      |      |"}},
        {"an exponent without digits ends the number, one beyond a double is 0",
         "$TC_MPP6[1,1]=2\n$TC_TP2[2]=\"A\"\n$TC_DP1[2,1]=1\n$TC_DP3[2,1]=1.5E\n$TC_DP4[2,1]=1E400\n$TC_DP6[2,1]=+.5\n"
         "$TC_DP12[2,1]=1E-400\n$TC_DP13[2,1]=-2.5e1",
         1, {"|T01|A                |D1|  1.500|  0.000| 0.500|0|      |-25.000|      |"}},
        {"a reported turret line keeps the number it begins with",
         "$TC_MPP6[1,1]=2X\n$TC_TP2[2]=\"A\"\n$TC_DP1[2,1]=1", 1,
         {"|T01|A                |D1|  0.000|  0.000|      |0|      |      |      |"}},
        {"a tool never named fills the name column", "$TC_MPP6[1,4]=9\n$TC_DP1[9,1]=1", 4,
         {"|T04|                 |D1|  0.000|  0.000|      |0|      |      |      |"}},
        {"a long name stays whole", "$TC_MPP6[1,4]=9\n$TC_TP2[9]=\"ABCDEFGHIJKLMNOPQRS\"\n$TC_DP1[9,1]=1", 4,
         {"|T04|ABCDEFGHIJKLMNOPQRS|D1|  0.000|  0.000|      |0|      |      |      |"}},
        {"accents count as one character and keep their case",
         "$TC_MPP6[1,4]=9\n$TC_TP2[9]=\"Fúró\"\n$TC_DP1[9,1]=1", 4,
         {"|T04|FúRó             |D1|  0.000|  0.000|      |0|      |      |      |"}},
        {"a tool number beyond the store", "$TC_MPP6[1,5]=600\n$TC_DP1[600,1]=1", 5, {}},
        {"the magazine index is not used", "$TC_MPP6[X,6]=1\n$TC_DP1[1,1]=1", 6,
         {"|T06|                 |D1|  0.000|  0.000|      |0|      |      |      |"}},
        {"outside the store", "$TC_MPP6[1,7]=5\n$TC_DP1[5,1]=1\n$TC_DP3[600,1]=1\n$TC_DP3[5,10]=1\n$TC_DP3[5,0]=1\n$TC_DP3[5]=1",
         7, {"|T07|                 |D1|  0.000|  0.000|      |0|      |      |      |"}},
        {"a later line overwrites", "$TC_MPP6[1,8]=5\n$TC_DP1[5,1]=1\n$TC_DP3[5,1]=1\n$TC_DP3[5,1]=2\n$TC_MPP6[1,8]=0", 8,
         {emptyPlace(8)}},
    };
    for (const Case& c : cases) {
        const Parts parts = build(c.text);
        // The separator is added here, so an empty list still expects one line.
        Lines expected = c.lines;
        expected.push_back(kSeparator);
        EXPECT_EQ(parts.places[static_cast<std::size_t>(c.place - 1)], expected) << c.name;
        // The other eleven positions must look untouched, which catches a tool stored under the
        // wrong position. The message names the position, as the loop would otherwise not tell
        // which one failed.
        for (int p = 1; p <= 12; ++p)
            if (p != c.place && parts.places[static_cast<std::size_t>(p - 1)] != Lines{emptyPlace(p), kSeparator})
                ADD_FAILURE() << c.name << ": position " << p << " changed";
    }
}

TEST(SiemensTable, Frames)
{
    // The rows run to the end of the table, so an extra frame fails as well as a missing one.
    struct Case {
        const char* name;
        const char* text;
        Lines rows;
    };
    // The base row has no fine row below it, unlike the G54 to G57 rows.
    const std::string base0 = "| Base  |   0.000|   0.000|   0.000|";
    // The number in the bracket picks the row: 0 is the base, 1 to 4 are G54 to G57. A row from 1
    // to 4 is printed when at least one of its six values is not zero, so G56 appears for a fine C
    // of -1 alone. Later lines overwrite only the keys they name: after C1,7 a second line without
    // C1 in CTRANS still shows 7.000, though its CFINE holds C1,0.2. The base takes values from
    // $P_SETFR and $P_UIFR[0] alike, and the later line wins.
    const Case cases[] = {
        {"the base row is always shown", "", {base0, kFrameSeparator}},
        {"G54 with its fine part",
         "$P_UIFR[1]=CTRANS(X1,0,Z1,-350.5,C1,0):CFINE(X1,0,Z1,0.1,C1,0)",
         {base0, kFrameSeparator, "| G54   |   0.000|-350.500|   0.000|", "|  Fine |   0.000|   0.100|   0.000|",
          kFrameSeparator}},
        {"a row above 4 is ignored", "$P_UIFR[7]=CTRANS(X1,1,Z1,2,C1,3)", {base0, kFrameSeparator}},
        {"no digit after the bracket", "$P_UIFR[X]=CTRANS(X1,1,Z1,2,C1,3)", {base0, kFrameSeparator}},
        {"the base frame from both kinds of line",
         "$P_SETFR=CTRANS(X1,1.5,Z1,-2,C1,90)\n$P_UIFR[0]=CTRANS(X1,0,Z1,-3,C1,0):CFINE(X1,0,Z1,0,C1,0)",
         {"| Base  |   0.000|  -3.000|   0.000|", kFrameSeparator}},
        {"rows in order, the all-zero one left out",
         "$P_UIFR[4]=CTRANS(X1,1,Z1,2,C1,3):CFINE(X1,0.001,Z1,0,C1,0)\n$P_UIFR[2]=CTRANS(X1,0,Z1,0,C1,0):CFINE(X1,0,Z1,0,C1,0)\n"
         "$P_UIFR[3]=CTRANS(X1,0,Z1,0,C1,0):CFINE(X1,0,Z1,0,C1,-1)",
         {base0, kFrameSeparator, "| G56   |   0.000|   0.000|   0.000|", "|  Fine |   0.000|   0.000|  -1.000|",
          kFrameSeparator, "| G57   |   1.000|   2.000|   3.000|", "|  Fine |   0.001|   0.000|   0.000|",
          kFrameSeparator}},
        {"a missing key leaves its value, never taken from the fine part",
         "$P_UIFR[1]=CTRANS(X1,5,Z1,6,C1,7)\n$P_UIFR[1]=CTRANS(X1,1,Z1,2):CFINE(X1,0,Z1,0.1,C1,0.2)",
         {base0, kFrameSeparator, "| G54   |   1.000|   2.000|   7.000|", "|  Fine |   0.000|   0.100|   0.200|",
          kFrameSeparator}},
        {"keys in another order, spaces and small letters",
         "$p_uifr[1] = ctrans(z1, -10, x1, 20, c1, 0)",
         {base0, kFrameSeparator, "| G54   |  20.000| -10.000|   0.000|", "|  Fine |   0.000|   0.000|   0.000|",
          kFrameSeparator}},
        {"a value that does not convert keeps the number it begins with",
         "$P_UIFR[1]=CTRANS(X1,12;5,Z1,ABC,C1,1E400)",
         {base0, kFrameSeparator, "| G54   |  12.000|   0.000|   0.000|", "|  Fine |   0.000|   0.000|   0.000|",
          kFrameSeparator}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(build(c.text).frames, c.rows) << c.name;
}

TEST(SiemensTable, EveryBuildStartsFromAClearedStore)
{
    SiemensStore store;
    // Fills a turret position, an edge and a frame, so that each kind of data would show if it
    // survived. The returned parts are not needed.
    build("$TC_MPP6[1,1]=5\n$TC_DP1[5,1]=1\n$P_UIFR[1]=CTRANS(X1,1,Z1,2,C1,3)", store);
    // The same store is passed again with empty text; a fresh one would prove nothing.
    const Parts parts = build("", store);
    EXPECT_EQ(parts.places[0], (Lines{emptyPlace(1), kSeparator}));
    EXPECT_EQ(parts.frames, (Lines{"| Base  |   0.000|   0.000|   0.000|", kFrameSeparator}));
    EXPECT_EQ(OsszesSzerszam(store).size(), 6u);  // the heading only
}

// A million edge lines for one tool and indexes far out of range: the store
// holds nine edges, so the table stays as small as for one line.
TEST(SiemensTable, ManyEdgesOfOneTool)
{
    // Position 1 gets the tool, so its edges appear in the turret part as well as in the list of
    // all tools.
    std::string text = "$TC_MPP6[1,1]=1\n";
    for (int edge = 1; edge <= 1000000; ++edge)
        text += "$TC_DP1[1," + std::to_string(edge) + "]=1\n";
    // Neither line may be reported: for $TC_DP3 only the value has to convert, and both values do.
    // The huge index and the negative tool are simply outside the store.
    text += "$TC_DP3[1,123456789012345678901234567890]=1\n$TC_DP3[-1,1]=1\n";
    SiemensStore store;
    const Lines table = SiemensFeldolgoz(store, text, "t.spi");
    const Parts parts = cut(table);
    EXPECT_TRUE(parts.reports.empty());
    EXPECT_EQ(parts.places[0].size(), 10u);  // nine edges and the separator
    // Six heading lines, then nine edges and one separator.
    EXPECT_EQ(OsszesSzerszam(store).size(), 6u + 10u);
}

TEST(SiemensTable, AllToolsSortedByName)
{
    // Tools 3 and 1 share a name and keep their order by number; tool 4 has
    // no name and comes first; tool 2 has no edge and is not listed; tool 1
    // sits in positions 5 and 2, and the first one (2) is shown.
    const char* text =
        "$TC_TP2[1]=\"B\"\n$TC_TP2[2]=\"A\"\n$TC_TP2[3]=\"B\"\n$TC_TP2[5]=\"a\"\n"
        "$TC_DP1[1,1]=1\n$TC_DP1[1,2]=1\n$TC_DP1[3,1]=1\n$TC_DP1[4,1]=1\n$TC_DP1[5,1]=1\n"
        "$TC_MPP6[1,5]=1\n$TC_MPP6[1,2]=1\n$TC_MPP6[1,11]=4";
    SiemensStore store;
    // The list of all tools is read from the store, so a table has to be built into it first. The
    // returned lines are not used.
    SiemensFeldolgoz(store, text, "t.spi");
    // Everything after the name column for an edge with no values but its $TC_DP1.
    const std::string edge1 = "|D1|  0.000|  0.000|      |0|      |      |      |";
    // The expected order is tool 4 without a name, tool 5 as "A", then tools 1 and 3 as "B". Tools
    // 5 and 3 sit in no position, so their first column is blank. Tool 1 has two edges under one
    // separator, and the second leaves position and name blank.
    EXPECT_EQ(OsszesSzerszam(store),
              (Lines{
                  "",
                  "Az összes szerszám",
                  "",
                  "+---+-----------------+--+-Sugár-+-------+------+-+------+------+------+",
                  "|Poz|Név              |Él|   X   |   Z   |  R   |Q|Xkopás|Zkopás|Rkopás|",
                  "+===+=================+==+=======+=======+======+=+======+======+======+",
                  "|T11|                 " + edge1,
                  kSeparator,
                  "|   |A                " + edge1,  // "a" upper-cased
                  kSeparator,
                  "|T02|B                " + edge1,
                  "|   |                 |D2|  0.000|  0.000|      |0|      |      |      |",
                  kSeparator,
                  "|   |B                " + edge1,
                  kSeparator,
              }));
}

} // namespace
