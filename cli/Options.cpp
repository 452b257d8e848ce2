/*
 * Turns a command's arguments into options and operands according to its CommandSyntax, or into
 * the first fault found. parseOptions calls readOptions, which lets an OptionsReader fill a
 * ParsedOptions in one pass and hands it over only when no fault was met. On a fault parseOptions
 * writes the message and ends, except for an invalid number under `explains`, with badUsage. The
 * lookups in ParsedOptions then work on the pairs in the order they were given.
 */
#include "cli/Options.h"

#include <algorithm>

namespace vordex::cli {

bool ParsedOptions::has(std::string_view name) const
{
    return std::any_of(given_.begin(), given_.end(), [&](const auto& g) { return g.first == name; });
}

std::string ParsedOptions::value(std::string_view name, std::string_view fallback) const
{
    // Searched from the back so that the last one given wins: after "--end 5 --end 9" the value is
    // 9.
    for (auto it = given_.rbegin(); it != given_.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::string(fallback);
}

std::optional<int> ParsedOptions::number(std::string_view name) const
{
    if (!has(name))
        return std::nullopt;
    // Meant for options with a Number, whose text inRange has already limited to digits; stoi
    // throws on text that does not start with a number.
    return std::stoi(value(name));  // checked when read
}

// Reads the arguments left to right and stops at the first fault.
struct OptionsReader {
    const CommandSyntax& syntax;
    ParsedOptions parsed;
    bool optionsEnded = false;

    const OptionSpec* find(std::string_view name) const
    {
        for (const OptionSpec& o : syntax.options)
            if (o.name == name)
                return &o;
        return nullptr;
    }

    bool isOption(const std::string& a)
    {
        switch (syntax.marks) {
        case OptionMarks::DoubleDash: return a.starts_with("--");
        // A lone "-" is too short to be an option, so it becomes an operand.
        case OptionMarks::Dash: return !optionsEnded && a.size() > 1 && a[0] == '-';
        case OptionMarks::Named:
            // A name found only in `alsoOptions` counts as an option here, so read() finds no spec
            // for it and refuses it instead of taking it as an operand.
            return find(a)
                   || std::find(syntax.alsoOptions.begin(), syntax.alsoOptions.end(), a) != syntax.alsoOptions.end();
        }
        return false;
    }

    static bool inRange(const OptionSpec::Number& n, const std::string& text)
    {
        // The length is checked before stoi, which would throw on overflow: the default 9 digits
        // give at most 999999999, which fits a 32-bit int. Signs and spaces are refused; leading
        // zeros pass but count as digits, so "007" needs `digits` of at least 3.
        if (text.empty() || text.size() > n.digits || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const int value = std::stoi(text);
        return value >= n.min && value <= n.max;
    }

    std::optional<UsageError> read(const std::vector<std::string>& args)
    {
        using Kind = UsageError::Kind;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (syntax.marks == OptionMarks::Dash && !optionsEnded && a == "--") {
                optionsEnded = true;
                continue;
            }
            if (!isOption(a)) {
                const bool emptyRefused = syntax.marks != OptionMarks::Dash;
                if ((a.empty() && emptyRefused) || parsed.operands_.size() >= syntax.operands)
                    return UsageError{Kind::Unexpected, a, {}};
                parsed.operands_.push_back(a);
                continue;
            }
            const OptionSpec* o = find(a);
            if (!o)
                return UsageError{Kind::Unexpected, a, {}};
            std::string value;
            if (o->takes != OptionSpec::Takes::Nothing) {
                if (i + 1 >= args.size() || (o->takes == OptionSpec::Takes::NonEmptyValue && args[i + 1].empty()))
                    return UsageError{Kind::MissingValue, a, {}};
                // The next argument is taken without asking isOption, so a value may itself begin
                // with dashes; the increment keeps the loop from reading it again.
                value = args[++i];
                if (o->number && !inRange(*o->number, value))
                    return UsageError{Kind::Invalid, a, value};
            }
            // Stores the name from the spec, not from `args`: the characters behind the spec's
            // name must outlive the ParsedOptions.
            parsed.given_.emplace_back(o->name, std::move(value));
        }
        // Checked after the loop, so a fault in a given argument is told before a missing one.
        for (const OptionSpec& o : syntax.options)
            if (o.required && !parsed.has(o.name))
                return UsageError{Kind::Missing, std::string(o.name), {}};
        if (syntax.operandRequired && parsed.operands_.empty())
            return UsageError{Kind::Missing, {}, {}};
        return std::nullopt;
    }
};

ParseResult readOptions(const CommandSyntax& syntax, const std::vector<std::string>& args)
{
    OptionsReader reader{syntax, {}};
    ParseResult result;
    result.error = reader.read(args);
    if (!result.error)
        result.options = std::move(reader.parsed);
    return result;
}

std::optional<ParsedOptions> parseOptions(const CommandSyntax& syntax, const std::vector<std::string>& args,
                                          std::ostream& err)
{
    ParseResult result = readOptions(syntax, args);
    if (!result.error)
        return std::move(result.options);
    const UsageError& e = *result.error;
    if (syntax.explains) {
        switch (e.kind) {
        case UsageError::Kind::Unexpected:
            err << "vordex-cli: ismeretlen vagy fölösleges argumentum: " << e.argument << '\n';
            break;
        case UsageError::Kind::MissingValue:
            err << "vordex-cli: a(z) " << e.argument << " kapcsoló után hiányzik az érték\n";
            break;
        case UsageError::Kind::Invalid:
            // The reason says what the value may be: no usage line after it.
            for (const OptionSpec& o : syntax.options)
                if (o.name == e.argument)
                    err << "vordex-cli: " << e.argument << ' ' << e.value << ": " << o.invalid << '\n';
            return std::nullopt;
        // No argument is at fault here, so only the usage line follows.
        case UsageError::Kind::Missing: break;
        }
    }
    badUsage(syntax, err);
    return std::nullopt;
}

std::string usageLine(const CommandSyntax& syntax)
{
    return "Használat: vordex-cli " + std::string(syntax.synopsis) + '\n';
}

int badUsage(const CommandSyntax& syntax, std::ostream& err)
{
    err << usageLine(syntax);
    return 2;
}

} // namespace vordex::cli
