#include "core/tooltables/NctOffsets.h"

#include "core/textio/NumberText.h"
#include "core/textio/TextLines.h"
#include "core/tooltables/SorTisztit.h"

#include <cmath>
#include <optional>
#include <string>

namespace vordex {

namespace {

// Characters `first` to `last` (1-based, inclusive) of the line, as far as
// it reaches.
std::string_view chars(std::string_view line, std::size_t first, std::size_t last)
{
    if (first > line.size())
        return {};
    return line.substr(first - 1, last - first + 1);
}

// The variable numbers are plain decimal digits: the hexadecimal forms the
// settings files accept ("$1451") would let text that is no variable name
// hit one.
std::optional<int> variableNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');  // five digits at most
    }
    return value;
}

// The whole text a number with "." as its only separator; a value beyond the
// double range is no number either (it could not be shown).
std::optional<double> offsetValue(std::string_view text)
{
    const NumberRead read = readNumber(text);
    if (!read.valid || read.length != text.size() || !std::isfinite(read.value))
        return std::nullopt;
    return read.value;
}

} // namespace

NctOffsets::NctOffsets()
{
    for (auto& slots : tools)
        slots.fill(kEmpty);
    zeros.fill(0);
}

bool NctOffsets::hasTool(int t, int group) const
{
    return tool(t, group) > kEmpty;
}

double NctOffsets::tool(int t, int group) const
{
    if (t < kFirstTool || t > kLastTool || group < kFirstGroup || group > kLastGroup)
        return kEmpty;
    return tools[static_cast<std::size_t>(t - kFirstTool)][static_cast<std::size_t>(group - kFirstGroup)];
}

double NctOffsets::zero(int variable) const
{
    if (variable < kFirstZero || variable > kLastZero)
        return 0;
    return zeros[static_cast<std::size_t>(variable - kFirstZero)];
}

void NctOffsets::readLine(std::string_view raw)
{
    const std::string line = SorTisztit(raw);
    if (line.empty() || line[0] != '#')
        return;
    const std::optional<int> variable = variableNumber(chars(line, 2, 6));
    if (variable && *variable >= 10001 && *variable <= 19999) {
        // Character 7 is the "=", whatever it holds.
        const std::optional<int> group = variableNumber(chars(line, 2, 3));
        const std::optional<int> t = variableNumber(chars(line, 4, 6));
        const std::optional<double> value = offsetValue(chars(line, 8, line.size()));
        if (group && t && value && *group >= kFirstGroup && *group <= kLastGroup && *t >= kFirstTool &&
            *t <= kLastTool)
            tools[static_cast<std::size_t>(*t - kFirstTool)][static_cast<std::size_t>(*group - kFirstGroup)] = *value;
        return;
    }
    const std::optional<int> w = variableNumber(chars(line, 2, 5));
    if (!w || *w < kFirstZero || *w > kLastZero)
        return;
    // Character 6 is the "=", whatever it holds.
    if (const std::optional<double> value = offsetValue(chars(line, 7, line.size())))
        zeros[static_cast<std::size_t>(*w - kFirstZero)] = *value;
}

NctOffsets readNctOffsets(std::string_view text)
{
    NctOffsets offsets;
    for (std::string_view line : TextLines(text, LineEnds::Terminate)) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        offsets.readLine(line);
    }
    return offsets;
}

} // namespace vordex
