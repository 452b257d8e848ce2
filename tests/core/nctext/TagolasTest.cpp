#include "core/nctext/Tagolas.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(Tagolas, WordSpacing)
{
    struct Case { const char* in; const char* out; } cases[] = {
        {"g01x10.5y-3f200", "G01 X10.5 Y-3 F200"},
        {"N10 G00 X0 Y0 (kezdo pont)", "N10 G00 X0 Y0 (KEZDO PONT)"},
        {"(kezdő pont)", "(KEZD PONT)"},
        {"g1 x1 ! y2 & z3 | f4", "G1 X1 Y2 Z3 F4"},
        {":1234", "O1234"},
        {"#1=#2+10", "#1=#2+10"},
        {"N20X=10Y20", "N20 X=10Y20"},
        {"IF[#1GT5]GOTO10", "IF [#1 GT 5] GOTO10"},
        {"WHILE[#1LT10]DO1", "WHILE[#1 LT 10] DO1"},
        {"G01X[#1+2]", "G01 X[#1+2]"},
        {"G1X#5Y#6", "G1 X#5 Y#6"},
        {"X10-5", "X10 -5"},
        {"(A (B))", "(A  (B))"},
        {"", ""},
        {"   ", ""},
        {"\tG1\x01X2\x7F", "G1 X2\x7F"},           // control characters out, 127 stays
        {"G1X1]Y2", "G1 X1] Y 2"},                 // stray "]": the rest counts as inside brackets
        {"X[1+Y2]", "X[1+ Y 2]"},                  // inside brackets both word edges get a space
        {"G1X[#1]#2", "G1 X[#1] #2"},              // "#" after a non-word character
        {"X[A#1]", "X[A #1]"},                     // "#" after a letter inside brackets
        {"N1(A)B", "N1 (A) B"},                    // a word after a comment
        {"G1 (x: y ! z) x1", "G1 (XO Y ! Z) X1"},   // comments keep filler; ":" becomes "O" everywhere
        {"N5G1X=1Y(C)Z2", "N5 G1 X=1Y (C)Z2"},     // after "=" only "(" gets its space
        {"IF[[#1]EQ0]", "IF [[#1] EQ 0]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SorTagolasa(c.in), c.out) << c.in;
}

TEST(Tagolas, WholeTextKeepsLineStructure)
{
    EXPECT_EQ(SorokTagolasa("g1x1\ng2y2\n"), "G1 X1\nG2 Y2\n");
    EXPECT_EQ(SorokTagolasa("(a\nb)x1"), "(A\nB) X1");  // flags start afresh on every line
}

TEST(Tagolas, UpperCaseAndDollar)
{
    std::string s = "g1 xő ß $tc_dp1";
    NagyBetu(s);
    EXPECT_EQ(s, "G1 Xő ß $TC_DP1");
    DollarCsere(s);
    EXPECT_EQ(s, "G1 Xő ß ^TC_DP1");
    EXPECT_EQ(SzokozNelkulNagybetu(" t = \"x\" "), "T=\"X\"");
}

TEST(Tagolas, SiemensRecognition)
{
    struct Case { const char* name; const char* text; bool siemens; } cases[] = {
        {"/nc/alkatresz.mpf", "G1 X1", true},
        {"/nc/ALKATRESZMPF", "G1 X1", true},  // no dot needed
        {"/nc/a.spi", "", true},
        {"/nc/a.mc42", "", true},
        {"/nc/A.MC52", "", true},
        {"/nc/szerszam_tmz.ini", "", true},
        {"/nc/a.nct", "G1 X1\n%_N_ALKATRESZ_MPF\n", true},
        {"/nc/a.nct", ";$path=/_N_WKS_DIR", true},
        {"/nc/a.nct", "N10 T = \"MARO\"", true},
        {"/nc/a.nct", "N10 T=\"", true},
        {"/nc/a.nct", "G1 X1\nT1 M6\n% _n_ x", true},  // spaces removed, upper-cased
        {"/nc/a.nct", "G1 X1\nT1 M6", false},
        {"Névtelen.vdo", "", false},
        {"/nc/a.mpf.bak", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SiemensProgram(c.name, c.text), c.siemens) << c.name << " | " << c.text;
}

// The editor spaces a large program a run of lines at a time: the runs'
// results joined by '\n' must be the result for the whole text.
TEST(Tagolas, RunsOfLinesGiveTheWholeResult)
{
    const std::string text = "g1x1\n\n(megjegyz\xC3\xA9s\n#1=[#2+3]\nif[#1gt5]goto10\ng2y2\n\nx.5";
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        if (text[cut] != '\n')
            continue;
        const std::string joined = SorokTagolasa(std::string_view(text).substr(0, cut)) + "\n"
                                   + SorokTagolasa(std::string_view(text).substr(cut + 1));
        EXPECT_EQ(joined, SorokTagolasa(text)) << cut;
    }
}

// The caret's place through the spacing: "|" marks it before and after.
// It stays in the same word at the same offset; a place before dropped
// characters goes to the end of what came before them.
TEST(Tagolas, PlaceAfterSpacing)
{
    struct Case { const char* in; const char* out; } cases[] = {
        {"|g1x1", "|G1 X1"},
        {"g1x1|", "G1 X1|"},
        {"n20g1x1|0.5y-3", "N20 G1 X1|0.5 Y-3"},
        {"g01|x10.5", "G01 |X10.5"},          // before a word: after the space put before it
        {"g1 x1 |! y2", "G1 X1| Y2"},         // before dropped filler
        {"g1 x1 !| y2", "G1 X1| Y2"},
        {"g1 x1 ! |y2", "G1 X1 |Y2"},
        {"g1    x1  |", "G1 X1|"},            // past what is left: the end
        {"(kezd|ő pont)", "(KEZD| PONT)"},   // an accented letter is dropped
        {"(kezdő| pont)", "(KEZD| PONT)"},
        {":12|34", "O12|34"},
        {"#1=#2|+10", "#1=#2|+10"},
        {"IF[#1GT5]|GOTO10", "IF [#1 GT 5] |GOTO10"},
        {"IF|[#1GT5]", "IF |[#1 GT 5]"},
        {"(A |(B))", "(A  |(B))"},
        {"|", "|"},
    };
    for (const auto& c : cases) {
        std::string in = c.in;
        const std::size_t offset = in.find('|');
        in.erase(offset, 1);
        std::string out = c.out;
        const std::size_t expected = out.find('|');
        out.erase(expected, 1);
        ASSERT_EQ(SorTagolasa(in), out) << c.in;
        EXPECT_EQ(placeAfterSpacing(in, offset), expected) << c.in;
    }
    EXPECT_EQ(placeAfterSpacing("g1x1", 99), 5u);
}

// Every place of a line lands inside its spaced form, in order, and a kept
// character is found where its place says.
TEST(Tagolas, PlacesAfterSpacingKeepTheirOrder)
{
    for (std::string_view line : {"n10g1x10.5y-3(kezdő pont)f200", "g1 x1 ! y2 & z3 | f4", "IF[#1GT5]GOTO10",
                                  "G1X1]Y2", "N5G1X=1Y(C)Z2"}) {
        const std::string spaced = SorTagolasa(line);
        std::size_t last = 0;
        for (std::size_t offset = 0; offset <= line.size(); ++offset) {
            const std::size_t place = placeAfterSpacing(line, offset);
            EXPECT_LE(last, place) << line << " " << offset;
            EXPECT_LE(place, spaced.size()) << line << " " << offset;
            const char c = offset < line.size() ? line[offset] : 0;
            if (c > ' ' && c != '!' && c != '&' && c != '|' && c != ':') {
                EXPECT_EQ(spaced[place], c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) << line << " " << offset;
            }
            last = place;
        }
    }
}
