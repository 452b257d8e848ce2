// The line calculator's evaluator: values and error codes of whole
// expressions, as the calculator bar sees them.

#include "core/calc/Szamologep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using vordex::CalcResult;
using vordex::Szamologep;

namespace {

enum class Unit { Deg, Rad };

// An expression, the angle unit, and either a code other than 0 or the value.
struct Case {
    std::string expr;
    Unit unit;
    int code;
    double value;
};

CalcResult evaluate(const std::string& expr, Unit unit = Unit::Deg)
{
    Szamologep calc;
    calc.SzogEgysegBeallit(unit == Unit::Deg ? "DEG" : "RAD");
    return calc.Kiertekel(expr);
}

void check(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const CalcResult r = evaluate(c.expr, c.unit);
        EXPECT_EQ(r.code, c.code) << c.expr;
        if (c.code == 0 && r.code == 0) {
            EXPECT_EQ(r.value, c.value) << c.expr;
        }
        EXPECT_EQ(r.message, std::string(Szamologep::HibaSzoveg(c.code))) << c.expr;
    }
}

constexpr Unit D = Unit::Deg;
constexpr Unit R = Unit::Rad;

} // namespace

// The behaviour the calculator bar's users rely on, one row each.
TEST(SzamologepTest, EdgeCases)
{
    check({
        {"", D, 0, 0},
        {"   ", D, 0, 0},
        {"2(3)", D, 2, 0},
        {"(3)2", D, 2, 0},
        {"(3)(4)", D, 3, 0},
        {"(2)X", D, 3, 0},
        {"((2)", D, 2, 0},
        {"(2))", D, 2, 0},
        {")2(", D, 2, 0},
        {"(2)!", D, 0, 2},
        {"1/0", D, 1, 0},
        {"(1/0)+2", D, 1, 0},
        {"3+", D, 19, 0},
        {"3*", D, 19, 0},
        {"()", D, 19, 0},
        {"2**3", D, 20, 0},
        {"3=4", D, 0, 3},
        {"2+3*4-5", D, 0, 9},
        {"8/2/2", D, 0, 2},
        {"2*-3", D, 0, -6},
        {"2--3", D, 0, 5},
        {"2^3^2", D, 0, 64},
        {"2^-1", D, 0, 0.5},
        {"-2^2", D, 12, 0},
        {"3*-2^2", D, 12, 0},
        {"0^2", D, 12, 0},
        {"3-2^2", D, 0, -1},
        {"SIN30", D, 0, 0.5},
        {"sin(30)", D, 0, 0.5},
        {"2SIN30", D, 8, 0},
        {"2*SIN30", D, 0, 1},
        {"SINCOS0", D, 20, 0},
        {"SIN(COS(0))", D, 0, 0.0174524064372835},
        {"ARCSIN2", D, 9, 0},
        {"ASIN-1.5", D, 9, 0},
        {"ARCCOS2", D, 10, 0},
        {"ACOS-1", D, 0, 180},
        {"ARCCOT0", D, 0, 90},
        {"ARCCOT-1", D, 0, -45},
        {"ATAN1", D, 0, 45},
        {"COT0", D, 5, 0},
        {"TAN90", D, 0, 16331239353195400},
        {"SQRT-4", D, 11, 0},
        {"LN0", D, 6, 0},
        {"LOG100", D, 0, 2},
        {"LOG-1", D, 7, 0},
        {"INT-2.7", D, 0, -2},
        {"ROUND2.5", D, 0, 2},
        {"ROUND3.5", D, 0, 4},
        {"ROUND-2.5", D, 0, -2},
        {"5!", D, 0, 120},
        {"0!", D, 0, 1},
        {"2.5!", D, 0, 0},
        {"(0-2)!", D, 0, 0},
        {"PI", D, 0, 3.14159265358979},
        {"2*PI", D, 0, 6.28318530717958},
        {"PI+1", D, 0, 4.14159265358979},
        {"SINPI", D, 0, 0.0548036651487895},
        {"2PI", D, 20, 0},
        {"PI2", D, 20, 0},
        {"E^2", D, 0, 7.38905609893068},
        {"1E5", D, 0, 100000},
        {"EXP1", D, 0, 2.71828182845905},
        {"1,5+1.5", D, 0, 3},
        {"1 000", D, 0, 1000},
        {"X", D, 20, 0},
        // Radians: the same functions without the degree factors.
        {"SIN30", R, 0, -0.988031624092862},
        {"ACOS-1", R, 0, 3.14159265358979},
        {"COSPI", R, 0, -1},
        {"TAN0", R, 0, 0},
    });
}

// Each stage writes its results back as text and the next stage reads that
// text: precedence and rounding follow from it.
TEST(SzamologepTest, StagesWorkOnTheWrittenBackText)
{
    check({
        // A group's value is rounded to 15 significant digits on its way back
        // into the text; the last operations are not.
        {"(1E15+1)-1E15", D, 0, 0},
        {"1E15+1-1E15", D, 0, 1},
        {"(0.1+0.2)-0.3", D, 0, 0},
        {"0.1+0.2-0.3", D, 0, 0.1 + 0.2 - 0.3},
        {"(1/3)*3", D, 0, 0.333333333333333 * 3},
        {"1/3*3", D, 0, 1},
        {"SQRT2*SQRT2", D, 0, 1.4142135623731 * 1.4142135623731},
        {"2^0.5", D, 0, 1.41421356237309},
        // Exponent forms go back into the text and are read as one number.
        {"(1/100000)*2", D, 0, 1E-5 * 2},
        {"SQR(1E10)+1", D, 0, 1E20},
        {"(1E-5)^2", D, 0, 1E-10},
        {"(1E20)*E", D, 0, 1E20 * 2.71828182845905},
        {"1E(2)", D, 0, 100},
        // Factorials come before functions and powers, functions before powers.
        {"3!^2", D, 0, 36},
        {"2^3!", D, 0, 64},
        {"3!!", D, 0, 720},
        {"1E2!", D, 0, 9.33262154439441E157},
        {"-3!", D, 0, 0},
        {"2-3!", D, 0, -4},
        {"SQR3^2", D, 0, 81},
        {"2^SQR3", D, 0, 512},
        {"-SIN30", D, 0, -0.5},
        {"2^2*3", D, 0, 12},
        {"2*3^2", D, 0, 18},
        // Factorials of texts that are, or are not, whole after rounding.
        {"(10/3*3)!", D, 0, 3628800},
        {"((10/3)*3)!", D, 0, 0},
        {"(0.5+0.5)!", D, 0, 1},
        {"PI!", D, 0, 0},
        // PI and E right after function names.
        {"ROUNDPI", D, 0, 3},
        {"ROUNDE", D, 20, 0},
        {"INTE", D, 0, 2},
        {"LNE", D, 0, 1},
        {"EXPE", D, 0, 15.1542622414793},
        {"ASINE", D, 9, 0},
        {"SQRTPI*SQRTPI", D, 0, 1.77245385090552 * 1.77245385090552},
        {"2*PIE", D, 20, 0},
        {"2*PI=", D, 0, 6.28318530717958},
        // A sign belongs to the number written back after it.
        {"2*(0-3)", D, 0, -6},
        {"2-(0-3)", D, 0, 5},
        {"2^(0-1)", D, 0, 0.5},
        {"(0-3)^2", D, 12, 0},
        {"-(0-3)", D, 20, 0},
    });
}

// Which code wins when several problems meet.
TEST(SzamologepTest, CodePrecedence)
{
    check({
        {"SQRT-4+0^2", D, 11, 0},   // a function code before the power's
        {"0^2+2PI", D, 12, 0},      // the power's before a refused PI
        {"LN0+LOG0", D, 7, 0},      // the last function code
        {"2PI+LN0", D, 6, 0},
        {"(1/0)+(LN0)", D, 1, 0},   // the first failing group stops the rest
        {"(LN0)+(1/0)", D, 6, 0},
        {"(1+)*(1/0)", D, 19, 0},
        {"1/0+", D, 19, 0},         // the basic operations' last word
        {"2)+(3", D, 2, 0},         // the parenthesis check stops everything
        {"(1/0)2", D, 2, 0},
        {"(1/0)X", D, 3, 0},
    });
}

// What the evaluator does where a plain reading of the rules would give a
// wrong number, an endless loop or a value beyond what a double holds.
TEST(SzamologepTest, NoWrongNumbers)
{
    check({
        // A character after a number that is no operator.
        {"3X4", D, 20, 0},
        {"3X", D, 20, 0},
        {"1.2.3", D, 20, 0},
        {"1E5E3", D, 20, 0},
        // Results that would run together with the text beside them.
        {"2PI+1", D, 20, 0},
        {"1+PI2", D, 20, 0},
        {"3!4", D, 20, 0},
        {"3!.5", D, 20, 0},
        {"SQR3.0.5", D, 20, 0},
        {"SQR1E2.5", D, 20, 0},
        {"4^0.5.5", D, 20, 0},
        // Incomplete while typing, or bad.
        {"2^", D, 19, 0},
        {"2^X", D, 20, 0},
        {"2E", D, 19, 0},
        {"2E+", D, 19, 0},
        {"E5", D, 20, 0},
        {"SIN", D, 20, 0},
        {"SIN5!", D, 20, 0},
        {"!5", D, 20, 0},
        {"2+!", D, 20, 0},
        {"5.+.5", D, 0, 5.5},
        // Beyond the double range: no value, code 20.
        {"170!", D, 0, 7.25741561530799E306},
        {"171!", D, 20, 0},
        {"200!", D, 20, 0},
        {"5!!!", D, 20, 0},
        {"EXP1000", D, 20, 0},
        {"EXP-1000", D, 0, 0},
        {"SQR1E200", D, 20, 0},
        {"1E308*10", D, 20, 0},
        {"1E308+1E308", D, 20, 0},
        {"(1E308*10)*0", D, 20, 0},
        {"10^400", D, 20, 0},
        {"1E400", D, 20, 0},
        {"1E400*0", D, 20, 0},
        {"COT1E-320", R, 20, 0},
        {"1E-400", D, 0, 0},
        // INT and ROUND beyond 64 bits: the value is whole already.
        {"INT1E20", D, 0, 1E20},
        {"INT-9.3E18", D, 0, -9.3E18},
        {"ROUND-1E300", D, 0, -1E300},
        {"ROUND9.2233720368547758E18", D, 0, 9.22337203685478E18},
    });
}

// Blanks, control characters, the no-break space and characters from U+20AC
// up do not count; other characters stay and make the text bad.
TEST(SzamologepTest, NormalisesTheText)
{
    check({
        {"1\t+\n2\r", D, 0, 3},
        {std::string("1\0" "2", 3), D, 0, 12},
        {"1\xC2\xA0" "000", D, 0, 1000},
        {"1 000 \xE2\x82\xAC", D, 0, 1000},
        {"2\xE2\x80\x89" "0", D, 20, 0},   // U+2009 thin space is below U+20AC
        {"2\xC3\xA9", D, 20, 0},           // é
        {"\xFF", D, 20, 0},
        {"1,5*2", D, 0, 3},
        {"(1,5)*2", D, 0, 3},
    });
}

TEST(SzamologepTest, ExpressionLengthLimit)
{
    std::string limit = "10";
    while (limit.size() + 2 <= Szamologep::MaxHossz)
        limit += "+1";
    ASSERT_EQ(limit.size(), Szamologep::MaxHossz);
    EXPECT_EQ(evaluate(limit).value, 136);
    EXPECT_EQ(evaluate(" " + limit + "\t ").value, 136);   // blanks do not count
    EXPECT_EQ(evaluate(limit + "0").code, 20);

    // The working text may grow past the limit while constants are written in.
    std::string constants = "PI";
    while (constants.size() + 3 <= Szamologep::MaxHossz)
        constants += "-PI";
    ASSERT_EQ(constants.size(), Szamologep::MaxHossz);
    const CalcResult r = evaluate(constants);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.value, -83 * 3.14159265358979, 1E-9);
}

TEST(SzamologepTest, SettingsApplyToLaterCalls)
{
    Szamologep calc;
    EXPECT_EQ(calc.Kiertekel("SIN90").value, 1);
    calc.SzogEgysegBeallit("RAD");
    EXPECT_EQ(calc.Kiertekel("SIN90").value, 0.893996663600558);
    calc.SzogEgysegBeallit("deg");   // anything but "DEG" is radians
    EXPECT_EQ(calc.Kiertekel("SIN90").value, 0.893996663600558);
    calc.SzogEgysegBeallit("DEG");
    EXPECT_EQ(calc.Kiertekel("SIN90").value, 1);

    calc.TizedesekBeallit(12);
    EXPECT_EQ(calc.Tizedesek(), 9);
    calc.TizedesekBeallit(-1);
    EXPECT_EQ(calc.Tizedesek(), 0);
}

TEST(SzamologepTest, ErrorTexts)
{
    EXPECT_EQ(Szamologep::HibaSzoveg(0), "");
    EXPECT_EQ(Szamologep::HibaSzoveg(1), "0-val való osztás");
    EXPECT_EQ(Szamologep::HibaSzoveg(3), "Záró zárójel után nem megfelelő műveleti jel");
    EXPECT_EQ(Szamologep::HibaSzoveg(12), "Hatvány nem értelmezhető : a^k=e^(k*ln(a))");
    for (int code = 13; code <= 19; ++code)
        EXPECT_EQ(Szamologep::HibaSzoveg(code), "") << code;
    EXPECT_EQ(Szamologep::HibaSzoveg(20), "Hibás adat");
    EXPECT_EQ(Szamologep::HibaSzoveg(21), "");
    EXPECT_EQ(Szamologep::HibaSzoveg(-1), "");
}
