// Arbitrary texts through the line calculator, in degrees and in radians.
// Beyond the sanitizers' own checks it holds the evaluator to what the
// calculator bar relies on: a known code with its own text, a finite value on
// success, and a display text that is a plain number the calculator reads
// back (Enter puts it into the expression box) to the same display.

#include "core/calc/Szamologep.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool plainNumber(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E'))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vordex::Szamologep calc;
    for (const char* unit : {"DEG", "RAD"}) {
        calc.SzogEgysegBeallit(unit);
        const vordex::CalcResult r = calc.Kiertekel(text);
        require(r.code <= 20 && (r.code < 13 || r.code == 19 || r.code == 20));
        require(r.message == vordex::Szamologep::HibaSzoveg(r.code));
        if (r.code != 0)
            continue;
        require(std::isfinite(r.value));
        for (int decimals : {0, 3, 9}) {
            for (bool normal : {false, true}) {
                calc.TizedesekBeallit(decimals);
                calc.NormalalakBeallit(normal);
                const std::string shown = calc.EredmenyFormaz(r.value);
                require(plainNumber(shown));
                const vordex::CalcResult again = calc.Kiertekel(shown);
                // Five digits of a value next to the largest double may
                // round beyond it (1.7977E+308): that one cannot be read back.
                if (normal && std::fabs(r.value) >= 1.79765E308) {
                    require(again.code == 0 || again.code == 20);
                    continue;
                }
                require(again.code == 0);
                require(calc.EredmenyFormaz(again.value) == shown);
            }
        }
    }
    return 0;
}
