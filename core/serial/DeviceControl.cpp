/*
 * Reads and writes the comma-separated device-control string. Parsing splits the text into fields,
 * then checks them from left to right and gives up at the first one that does not fit, so a caller
 * gets complete settings or none. Writing performs no checks of its own.
 */
#include "core/serial/DeviceControl.h"

#include <charconv>
#include <vector>

namespace vordex {

namespace {

// Empty fields are kept, and the result has at least one entry. "1200,n,8,1," therefore gives five
// fields, and the empty fifth is refused by parseDeviceControl.
std::vector<std::string_view> fields(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

bool parseNumber(std::string_view field, std::uint32_t& value)
{
    // Nine digits reach at most 999999999, which fits in 32 bits, so the conversion below cannot
    // overflow.
    if (field.empty() || field.size() > 9)
        return false;
    for (char c : field)
        if (c < '0' || c > '9')
            return false;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc{} && end == field.data() + field.size();
}

} // namespace

std::optional<LineSettings> parseDeviceControl(std::string_view text)
{
    const std::vector<std::string_view> parts = fields(text);
    if (parts.size() != 4 && parts.size() != 5)
        return std::nullopt;
    LineSettings settings;
    std::uint32_t number = 0;
    // Leading zeros pass: "09600" is read as 9600.
    if (!parseNumber(parts[0], number) || number == 0)
        return std::nullopt;
    settings.baud = number;
    if (parts[1] != "n" && parts[1] != "e" && parts[1] != "o")
        return std::nullopt;
    // The field was just matched against one-letter strings, so its first character exists and is
    // the whole field.
    settings.parity = parts[1][0];
    if (!parseNumber(parts[2], number) || number < 5 || number > 8)
        return std::nullopt;
    settings.dataBits = static_cast<std::uint8_t>(number);
    if (!parseNumber(parts[3], number) || number < 1 || number > 2)
        return std::nullopt;
    settings.stopBits = static_cast<std::uint8_t>(number);
    if (parts.size() == 5) {
        if (parts[4] == "x")
            settings.flow = FlowControl::XonXoff;
        else if (parts[4] == "p")
            settings.flow = FlowControl::Hardware;
        else
            return std::nullopt;
    }
    return settings;
}

std::string deviceControlText(const LineSettings& settings)
{
    std::string text = std::to_string(settings.baud) + ',' + settings.parity + ','
                       + std::to_string(settings.dataBits) + ',' + std::to_string(settings.stopBits);
    if (settings.flow == FlowControl::XonXoff)
        text += ",x";
    else if (settings.flow == FlowControl::Hardware)
        text += ",p";
    return text;
}

double characterMilliseconds(const LineSettings& settings)
{
    // One start bit, the data bits, an optional parity bit and the stop bits. For "9600,e,7,2"
    // that is 1 + 7 + 1 + 2 = 11 bits, or about 1.15 ms.
    const unsigned bits = 1u + settings.dataBits + (settings.parity == 'n' ? 0u : 1u) + settings.stopBits;
    // A rate of 0 gives 0 instead of a division by zero.
    return settings.baud == 0 ? 0.0 : 1000.0 * bits / settings.baud;
}

} // namespace vordex
