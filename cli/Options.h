#pragma once
// The one option parser of vordex-cli. Each command describes its arguments
// in a CommandSyntax (see Syntax.cpp); parseOptions reads them, and on bad
// usage tells it on stderr the way the command does: the usage line alone,
// or, for a command that explains, the argument at fault first.
//
// Every option may be given again; the value given last counts.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vordex::cli {

class ParsedOptions;

struct OptionSpec {
    enum class Takes {
        Nothing,        // a switch
        Value,          // the next argument, whatever it is, an empty one too
        NonEmptyValue,  // the next argument; an empty one counts as missing
    };
    // A value that must be a whole number: 1 to `digits` decimal digits,
    // from `min` to `max`.
    struct Number {
        int min = 0;
        int max = 0;
        std::size_t digits = 9;
    };

    std::string_view name;  // with its dashes: "--port"
    Takes takes = Takes::Nothing;
    bool required = false;
    std::optional<Number> number;
    // Why a value is not a number in range, for a command that explains:
    // "vordex-cli: --end 300: <invalid>".
    std::string_view invalid;

    static OptionSpec flag(std::string_view name) { return {name, Takes::Nothing, false, std::nullopt, {}}; }
    static OptionSpec valued(std::string_view name, Takes takes, bool required = false)
    {
        return {name, takes, required, std::nullopt, {}};
    }
    static OptionSpec numbered(std::string_view name, Number number, std::string_view invalid = {})
    {
        return {name, Takes::NonEmptyValue, false, number, invalid};
    }
};

// Which arguments are options; the rest are operands.
enum class OptionMarks {
    // One that begins with "--"; an empty argument is refused.
    DoubleDash,
    // One that begins with "-" and is longer, until a first "--", which ends
    // the options; any other, an empty one too, is an operand.
    Dash,
    // Only the names of the options and of `alsoOptions`; any other
    // non-empty argument is an operand, even one that begins with "-".
    Named,
};

struct CommandSyntax {
    std::string_view name;      // "receive"
    std::string_view synopsis;  // what follows "vordex-cli " in the usage line
    std::vector<std::string_view> help;  // the lines of `vordex-cli help`
    std::vector<OptionSpec> options;
    OptionMarks marks = OptionMarks::DoubleDash;
    std::size_t operands = 1;  // at most
    bool operandRequired = true;
    // Bad usage names the argument at fault before the usage line, and a
    // value out of range without it.
    bool explains = false;
    // Named marks: names that are options of a sibling command, refused here.
    std::vector<std::string_view> alsoOptions;
    // Runs the command; null for the ones main answers itself (help, version).
    int (*run)(const ParsedOptions&) = nullptr;
};

class ParsedOptions {
public:
    bool has(std::string_view name) const;
    // The value given last, or `fallback` when the option was not given.
    std::string value(std::string_view name, std::string_view fallback = {}) const;
    // An option with a Number: its value, when given.
    std::optional<int> number(std::string_view name) const;
    const std::vector<std::string>& operands() const { return operands_; }
    // The first operand; empty when there is none.
    std::string operand() const { return operands_.empty() ? std::string() : operands_.front(); }

private:
    friend struct OptionsReader;
    std::vector<std::pair<std::string_view, std::string>> given_;  // in the order given
    std::vector<std::string> operands_;
};

// What is wrong with the arguments: the first fault found, reading from the left.
struct UsageError {
    enum class Kind {
        Unexpected,    // an unknown option, a surplus or empty operand
        MissingValue,  // an option without its value (at the end)
        Invalid,       // a number out of range
        Missing,       // a required option or the operand is not given
    };
    Kind kind;
    std::string argument;  // the option or operand at fault
    std::string value;     // Invalid: the value given
};

// The arguments after the command's name, or the fault.
struct ParseResult {
    std::optional<ParsedOptions> options;
    std::optional<UsageError> error;
};
ParseResult readOptions(const CommandSyntax& syntax, const std::vector<std::string>& args);

// The same, with the fault told on `err` (nothing after it when it is empty).
std::optional<ParsedOptions> parseOptions(const CommandSyntax& syntax, const std::vector<std::string>& args,
                                          std::ostream& err);

// "Használat: vordex-cli <synopsis>\n"
std::string usageLine(const CommandSyntax& syntax);
// Tells the usage line on `err`; returns 2, the exit code of bad usage.
int badUsage(const CommandSyntax& syntax, std::ostream& err);

} // namespace vordex::cli
