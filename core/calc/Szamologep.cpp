#include "core/calc/Szamologep.h"

#include "core/textio/NumberText.h"
#include "core/calc/Trig.h"
#include "core/textio/AsciiText.h"
#include "core/textio/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vordex {
namespace {

constexpr std::array<std::string_view, 21> kHibaSzovegek = {
    "",
    "0-val való osztás",
    "Zárójel hiba",
    "Záró zárójel után nem megfelelő műveleti jel",
    "Tangens nem értelmezhető",
    "Cotangens nem értelmezhető",
    "Természetes logaritmus csak pozitív számra",
    "10-es alapú logaritmus csak pozitív számra",
    "Függvény előtt nem megfelelő műveleti jel",
    "Arcus Sinus függvény nem értelmezhető",
    "Arcus Cosinus függvény nem értelmezhető",
    "Négyzetgyök alatt negatív szám",
    "Hatvány nem értelmezhető : a^k=e^(k*ln(a))",
    "", "", "", "", "", "",
    "",
    "Hibás adat",
};

// Searched in this order, so a longer name is found before a shorter one
// inside it (ARCSIN before SIN, SQRT before SQR). The code of a function is
// its position counted from 1.
constexpr std::array<std::string_view, 19> kFuggvenyek = {
    "ARCSIN", "ASIN", "ARCCOS", "ACOS", "ARCTAN", "ATAN", "ARCCOT", "ACOT", "SIN", "COS",
    "TAN",    "COT",  "SQRT",   "SQR",  "LN",     "EXP",  "LOG",    "INT",  "ROUND",
};

enum Fuggveny {
    Arcsin = 1, Asin, Arccos, Acos, Arctan, Atan, Arccot, Acot, Sin, Cos,
    Tan, Cot, Sqrt, Sqr, Ln, Exp, Log, Int, Round,
};

// π and e as the working text carries them.
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

bool oneOf(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

struct AngleFactors {
    double toRadian = 1;
    double toDegree = 1;
};

// Value and code of one text without parentheses.
struct Outcome {
    double value = 0;
    std::uint8_t code = 0;
};

// A number read from the working text and the character after it. The end
// of the text reads as the end mark '='.
struct Pair {
    std::size_t start = 0;
    NumberRead number;
    std::size_t opPos = 0;
    char op = '=';
};

Pair readPair(const std::string& text, std::size_t pos)
{
    Pair p;
    p.start = pos;
    p.number = readNumber(std::string_view(text).substr(pos));
    p.opPos = pos + p.number.length;
    p.op = p.opPos < text.size() ? text[p.opPos] : '=';
    return p;
}

// Rounds to the nearest whole number, halves to the even neighbour, without
// leaving the double range: nothing is ever converted to an integer type.
double roundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double fraction = x - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

// One text without parentheses, evaluated stage by stage on its own copy.
class PlainText {
public:
    PlainText(std::string text, const AngleFactors& factors) : t_(std::move(text)), f_(factors) {}

    Outcome evaluate()
    {
        for (char& c : t_)
            c = c == ',' ? '.' : asciiUpper(c);
        const bool piBad = !piStage();
        eStage();
        factorialStage();
        if (overflow_)
            return {0, Szamologep::HibasAdat};
        const std::uint8_t functionCode = functionStage();
        if (overflow_)
            return {0, Szamologep::HibasAdat};
        const bool powerFailed = !powerStage();
        if (overflow_)
            return {0, Szamologep::HibasAdat};

        std::uint8_t code = functionCode;
        if (code == 0 && powerFailed)
            code = Szamologep::Hatvany;
        if (code == 0 && piBad)
            code = Szamologep::HibasAdat;
        if (code != 0)
            return {0, code};
        return basicOperations();
    }

private:
    // A number's value, with overflow noted for numbers beyond the double range.
    bool finite(double v)
    {
        if (std::isfinite(v))
            return true;
        overflow_ = true;
        return false;
    }

    void writeBack(std::size_t pos, std::size_t length, double value)
    {
        if (finite(value))
            t_.replace(pos, length, numberText(value));
    }

    // PI must stand between operators, or right after a function name
    // (SINPI, ROUNDPI); on both sides, so that its digits never run together
    // with a neighbouring number (2PI+1 is no 23.14...). False when a PI was
    // refused; the stage ends there.
    bool piStage()
    {
        for (;;) {
            const std::size_t i = t_.find("PI");
            if (i == std::string::npos)
                return true;
            const bool beforeOk = i == 0 || oneOf(t_[i - 1], "(+-*/^NSTRPGD");
            const bool afterOk = i + 2 == t_.size() || oneOf(t_[i + 2], ")+-*/^!=");
            if (!beforeOk || !afterOk)
                return false;
            t_.replace(i, 2, numberText(kPi));
        }
    }

    // An E between operators (or after a function name other than ROUND) is
    // e; any other E is an exponent or the start of EXP.
    void eStage()
    {
        for (std::size_t i = 0; i < t_.size(); ++i) {
            if (t_[i] != 'E')
                continue;
            const bool beforeOk = i == 0 || oneOf(t_[i - 1], "+-*/^()RTNSPG");
            const bool afterOk = i + 1 == t_.size() || oneOf(t_[i + 1], "+-*/^()");
            if (beforeOk && afterOk) {
                const std::string e = numberText(kE);
                t_.replace(i, 1, e);
                i += e.size() - 1;
            }
        }
    }

    // n! of the first number followed by '!', until none is left. A number
    // that is not whole or is negative gives 0. The stage stops, leaving the
    // '!' for the basic operations to refuse, when the scan meets something
    // that is no number or when a digit, point or E right after the '!' would
    // run together with the result (3!4).
    void factorialStage()
    {
        while (t_.find('!') != std::string::npos) {
            std::size_t pos = 0;
            for (;;) {
                const Pair p = readPair(t_, pos);
                if (!p.number.valid || p.op == '=')
                    return;
                if (!finite(p.number.value))
                    return;
                if (p.op != '!') {
                    pos = p.opPos + 1;
                    continue;
                }
                const std::size_t after = p.opPos + 1;
                if (after < t_.size() && continuesNumber(t_[after]))
                    return;
                const double n = p.number.value;
                double f = 0;
                if (n >= 0 && n == std::trunc(n)) {
                    if (n > 170) {  // 171! is beyond the double range
                        overflow_ = true;
                        return;
                    }
                    f = 1;
                    for (int k = 2; k <= static_cast<int>(n); ++k)
                        f *= k;
                }
                writeBack(p.start, after - p.start, f);
                break;
            }
        }
    }

    // Applies the functions, first name of the table first. Returns the last
    // code raised. A name without a number after it ends the stage; so does a
    // number followed by a point or E, which the result would swallow.
    std::uint8_t functionStage()
    {
        std::uint8_t code = 0;
        for (;;) {
            std::size_t pos = std::string::npos;
            int function = 0;
            for (std::size_t k = 0; k < kFuggvenyek.size() && pos == std::string::npos; ++k) {
                pos = t_.find(kFuggvenyek[k]);
                function = static_cast<int>(k) + 1;
            }
            if (pos == std::string::npos)
                return code;
            const std::size_t argPos = pos + kFuggvenyek[static_cast<std::size_t>(function - 1)].size();
            const NumberRead arg = readNumber(std::string_view(t_).substr(argPos));
            const std::size_t end = argPos + arg.length;
            if (!arg.valid || (end < t_.size() && continuesNumber(t_[end])))
                return code;
            if (!finite(arg.value))
                return code;
            if (pos > 0 && !oneOf(t_[pos - 1], "+-*/^")) {
                code = Szamologep::FuggvenyElott;
                t_.replace(pos, end - pos, "0");
                continue;
            }
            double value = 0;
            const std::uint8_t error = apply(function, arg.value, value);
            if (error != 0) {
                code = error;
                t_.replace(pos, end - pos, "0");
                continue;
            }
            writeBack(pos, end - pos, value);
            if (overflow_)
                return code;
        }
    }

    // The value of one function, or its domain error code.
    std::uint8_t apply(int function, double x, double& value) const
    {
        switch (function) {
        case Arcsin:
        case Asin:
            if (x < -1 || x > 1)
                return Szamologep::ArcusSinus;
            value = std::asin(x) * f_.toDegree;
            return 0;
        case Arccos:
        case Acos:
            if (x < -1 || x > 1)
                return Szamologep::ArcusCosinus;
            value = std::acos(x) * f_.toDegree;
            return 0;
        case Arctan:
        case Atan:
            value = std::atan(x) * f_.toDegree;
            return 0;
        case Arccot:
        case Acot:
            value = (std::fabs(x) <= 1E-12 ? kPi / 2 : std::atan(1 / x)) * f_.toDegree;
            return 0;
        case Sin:
            value = calcSin(x * f_.toRadian);
            return 0;
        case Cos:
            value = calcCos(x * f_.toRadian);
            return 0;
        case Tan: {
            const double c = calcCos(x * f_.toRadian);
            if (c == 0)
                return Szamologep::Tangens;
            value = calcSin(x * f_.toRadian) / c;
            return 0;
        }
        case Cot: {
            const double s = calcSin(x * f_.toRadian);
            if (s == 0)
                return Szamologep::Cotangens;
            value = calcCos(x * f_.toRadian) / s;
            return 0;
        }
        case Sqrt:
            if (x < 0)
                return Szamologep::Negyzetgyok;
            value = std::sqrt(x);
            return 0;
        case Sqr:
            value = x * x;
            return 0;
        case Ln:
            if (x <= 0)
                return Szamologep::TermeszetesLogaritmus;
            value = std::log(x);
            return 0;
        case Exp:
            value = std::exp(x);
            return 0;
        case Log:
            if (x <= 0)
                return Szamologep::TizesLogaritmus;
            value = std::log10(x);
            return 0;
        case Int:
            value = std::trunc(x);
            return 0;
        case Round:
            value = roundHalfEven(x);
            return 0;
        default:
            return 0;
        }
    }

    // Powers from left to right; a base not above 0 gives 0 and fails the
    // stage. The stage stops, leaving the '^' for the basic operations, when
    // a base or exponent cannot be read or the exponent is followed by a point
    // or E that the result would swallow. False when a power failed.
    bool powerStage()
    {
        bool ok = true;
        while (t_.find('^') != std::string::npos) {
            std::size_t pos = 0;
            Pair p;
            for (;;) {
                p = readPair(t_, pos);
                if (!p.number.valid || p.op == '=' || p.op == '^')
                    break;
                pos = p.opPos + 1;
            }
            if (!p.number.valid || p.op != '^' || !finite(p.number.value))
                return ok;
            const std::size_t expPos = p.opPos + 1;
            const NumberRead exponent = readNumber(std::string_view(t_).substr(expPos));
            const std::size_t end = expPos + exponent.length;
            if (!exponent.valid || (end < t_.size() && continuesNumber(t_[end])))
                return ok;
            if (!finite(exponent.value))
                return ok;
            const double base = p.number.value;
            double value = 0;
            if (base > 0)
                value = std::exp(exponent.value * std::log(base));
            else
                ok = false;
            writeBack(p.start, end - p.start, value);
            if (overflow_)
                return ok;
        }
        return ok;
    }

    // + - * / with the usual precedence, left to right at both levels, over
    // the pairs of number and operator. A '=' ends the expression.
    Outcome basicOperations()
    {
        double sum = 0;
        double term = 0;
        char additive = '+';
        char multiplicative = 0;
        std::uint8_t code = 0;
        std::size_t pos = 0;
        for (;;) {
            const Pair p = readPair(t_, pos);
            if (!p.number.valid)
                return {0, p.op == '=' ? Szamologep::Hianyos : Szamologep::HibasAdat};
            if (!finite(p.number.value))
                return {0, Szamologep::HibasAdat};
            if (p.op == '^') {
                // A power the power stage could not take: an exponent is
                // missing (2^ while typing) or malformed.
                const Pair next = readPair(t_, p.opPos + 1);
                return {0, !next.number.valid && next.op == '=' ? Szamologep::Hianyos : Szamologep::HibasAdat};
            }
            const bool last = p.op == '=';
            const char op = last ? '+' : p.op;
            if (!oneOf(op, "+-*/"))
                return {0, Szamologep::HibasAdat};  // 3X4, 1.2.3, a '!' left over
            const double n = p.number.value;
            const bool additiveOp = op == '+' || op == '-';
            if (multiplicative == 0) {
                if (additiveOp) {
                    sum = additive == '+' ? sum + n : sum - n;
                    additive = op;
                } else {
                    term = n;
                    multiplicative = op;
                }
            } else {
                if (multiplicative == '*')
                    term = term * n;
                else if (n == 0)
                    code = Szamologep::NullavalOsztas;
                else
                    term = term / n;
                if (additiveOp) {
                    sum = additive == '+' ? sum + term : sum - term;
                    additive = op;
                    multiplicative = 0;
                    term = 0;
                } else {
                    multiplicative = op;
                }
            }
            if (!finite(sum) || !finite(term))
                return {0, Szamologep::HibasAdat};
            if (last)
                return {sum, code};
            pos = p.opPos + 1;
        }
    }

    std::string t_;
    AngleFactors f_;
    bool overflow_ = false;
};

// Commas become points; blanks, control characters, the no-break space and
// every character from U+20AC upward go. `count` receives the number of
// characters left. A byte that does not start a valid UTF-8 sequence counts
// as a character of its own.
std::string normalise(std::string_view in, std::size_t& count)
{
    std::string out;
    out.reserve(in.size());
    count = 0;
    std::size_t i = 0;
    while (i < in.size()) {
        const auto c = static_cast<unsigned char>(in[i]);
        std::size_t len = 1;
        std::uint32_t cp = c;
        if (c >= 0xC2 && c <= 0xF4) {
            const std::size_t want = utf8SequenceLength(c);
            std::uint32_t v = c & (want == 2 ? 0x1F : want == 3 ? 0x0F : 0x07);
            std::size_t k = 1;
            for (; k < want && i + k < in.size(); ++k) {
                const auto cc = static_cast<unsigned char>(in[i + k]);
                if ((cc & 0xC0) != 0x80)
                    break;
                v = (v << 6) | (cc & 0x3F);
            }
            if (k == want) {
                len = want;
                cp = v;
            }
        }
        if (cp == ',') {
            out += '.';
            ++count;
        } else if (cp > 32 && cp != 0xA0 && cp < 0x20AC) {
            out.append(in, i, len);
            ++count;
        }
        i += len;
    }
    return out;
}

// Parentheses balance, and no '(' right after or ')' right before a digit or
// point, where the group's value would run into the number.
bool parenthesesOk(const std::string& t)
{
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') {
            ++depth;
            if (i > 0 && oneOf(t[i - 1], "0123456789,."))
                return false;
        } else if (t[i] == ')') {
            if (--depth < 0)
                return false;
            if (i + 1 < t.size() && oneOf(t[i + 1], "0123456789,."))
                return false;
        }
    }
    return depth == 0;
}

// Every ')' is the last character or is followed by an operator.
bool closingOk(const std::string& t)
{
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == ')' && !oneOf(t[i + 1], "+-*/^!)"))
            return false;
    return true;
}

CalcResult result(double value, std::uint8_t code)
{
    CalcResult r;
    r.value = code == 0 ? value : 0;
    r.code = code;
    r.message = std::string(Szamologep::HibaSzoveg(code));
    return r;
}

} // namespace

void Szamologep::SzogEgysegBeallit(std::string_view egyseg)
{
    szogEgyseg_ = std::string(egyseg);
}

void Szamologep::TizedesekBeallit(int tizedesek)
{
    tizedesek_ = std::clamp(tizedesek, 0, 9);
}

void Szamologep::NormalalakBeallit(bool normalalak)
{
    normalalak_ = normalalak;
}

std::string_view Szamologep::HibaSzoveg(int kod)
{
    if (kod < 0 || kod >= static_cast<int>(kHibaSzovegek.size()))
        return {};
    return kHibaSzovegek[static_cast<std::size_t>(kod)];
}

CalcResult Szamologep::Kiertekel(std::string_view kifejezes) const
{
    AngleFactors factors;
    if (szogEgyseg_ == "DEG") {
        factors.toRadian = 0.017453292519943295;
        factors.toDegree = 57.29577951308232;
    }

    std::size_t count = 0;
    std::string text = normalise(kifejezes, count);
    if (text.empty())
        return result(0, 0);
    if (count > MaxHossz)
        return result(0, HibasAdat);
    if (!parenthesesOk(text))
        return result(0, ZarojelHiba);
    if (!closingOk(text))
        return result(0, ZaroZarojelUtan);

    // Innermost group first: the first ')' and the last '(' before it.
    for (std::size_t close = text.find(')'); close != std::string::npos; close = text.find(')')) {
        const std::size_t open = text.rfind('(', close);
        const Outcome group = PlainText(text.substr(open + 1, close - open - 1), factors).evaluate();
        if (group.code != 0)
            return result(0, group.code);
        text.replace(open, close - open + 1, numberText(group.value));
    }
    const Outcome whole = PlainText(std::move(text), factors).evaluate();
    return result(whole.value, whole.code);
}

std::string Szamologep::EredmenyFormaz(double ertek) const
{
    return normalalak_ ? normalFormText(ertek) : fixedText(ertek, tizedesek_);
}

} // namespace vordex
