// calc: one expression through the line calculator, with the settings the
// calculator bar would have.

#include "cli/Commands.h"

#include "cli/StandardOutput.h"
#include "core/calc/Szamologep.h"

#include <charconv>
#include <iostream>

namespace vordex::cli {
namespace {

int usage()
{
    std::cerr << "Használat: vordex-cli calc [--decimals N] [--rad] [--normal] [--value] [--] KIFEJEZÉS\n";
    return 2;
}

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

// Reads all the arguments first and evaluates only when they are valid. Returns 0 on success, 1
// when the evaluation fails or the result cannot be written, 2 for wrong arguments.
int calc(const std::vector<std::string>& args)
{
    int decimals = 3;
    bool radians = false;
    bool normalForm = false;
    bool rawValue = false;
    bool optionsEnded = false;
    // Null until an expression is seen, so an empty argument still counts as one.
    const std::string* expression = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone - passes as the expression, but one that begins with a minus, such as -5+3, needs
        // -- before it or it is refused as an unknown option.
        if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            if (a == "--") {
                optionsEnded = true;
            } else if (a == "--decimals") {
                if (i + 1 >= args.size())
                    return usage();
                const std::string& n = args[++i];
                // Exactly one digit, so 0 to 9; 10 is refused.
                if (n.size() != 1 || n[0] < '0' || n[0] > '9')
                    return usage();
                decimals = n[0] - '0';
            } else if (a == "--rad") {
                radians = true;
            } else if (a == "--normal") {
                normalForm = true;
            } else if (a == "--value") {
                rawValue = true;
            } else {
                return usage();
            }
        } else if (!expression) {
            expression = &a;
        } else {
            return usage();
        }
    }
    if (!expression)
        return usage();

    Szamologep calculator;
    calculator.TizedesekBeallit(decimals);
    calculator.SzogEgysegBeallit(radians ? "RAD" : "DEG");
    calculator.NormalalakBeallit(normalForm);
    const CalcResult r = calculator.Kiertekel(*expression);
    if (r.code != 0) {
        writeStandardOutput(std::to_string(static_cast<int>(r.code)) + '\t' + r.message + '\n');
        return 1;
    }
    // --value bypasses EredmenyFormaz: 0.1 comes out as 0.10000000000000001.
    const std::string result = rawValue ? fullValue(r.value) : calculator.EredmenyFormaz(r.value);
    return writeStandardOutput(result + '\n') ? 0 : 1;
}

} // namespace vordex::cli
