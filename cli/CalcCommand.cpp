// calc: one expression through the line calculator, with the settings the
// calculator bar would have.

#include "cli/Commands.h"

#include "cli/StandardOutput.h"
#include "core/calc/Szamologep.h"

#include <charconv>

namespace vordex::cli {
namespace {

// The value as it is, 17 significant digits: enough to read back the same
// double.
std::string fullValue(double value)
{
    char buf[64];
    // The longest result, with sign, point and exponent, is about 24 characters, so the buffer
    // suffices and the error code needs no check.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
    return std::string(buf, r.ptr);
}

} // namespace

int calc(const ParsedOptions& options)
{
    const bool rawValue = options.has("--value");
    Szamologep calculator;
    calculator.TizedesekBeallit(options.number("--decimals").value_or(3));
    calculator.SzogEgysegBeallit(options.has("--rad") ? "RAD" : "DEG");
    calculator.NormalalakBeallit(options.has("--normal"));
    const CalcResult r = calculator.Kiertekel(options.operand());
    if (r.code != 0) {
        writeStandardOutput(std::to_string(static_cast<int>(r.code)) + '\t' + r.message + '\n');
        return 1;
    }
    const std::string result = rawValue ? fullValue(r.value) : calculator.EredmenyFormaz(r.value);
    return writeStandardOutput(result + '\n') ? 0 : 1;
}

} // namespace vordex::cli
