/*
 * Reads and writes the rapid rate, tool change time and travel limits of a machine setup as ini
 * text. Reading passes each number through parseSetting(), which takes plain decimals within given
 * bounds; the limits go through parseTravelLimits(), which also has travelLimitsProblem() judge
 * the finished box. Writing turns the same values back into text in the same order, so the parsing
 * and text functions have to change together.
 */
#include "core/ncprogram/MachineData.h"

#include "core/ncprogram/MachineChoice.h"
#include "core/ncprogram/MoveJson.h"
#include "core/textio/IniFile.h"

#include <charconv>
#include <cmath>

namespace vordex::nc {
namespace {

std::string keyOf(std::string_view name, std::string_view setup) { return std::string(name) + "." + std::string(setup); }

constexpr const char* kRapidKey = "Gyorsmenet";
constexpr const char* kToolChangeKey = "Szerszamcsere";
constexpr const char* kLimitsKey = "Munkaterulet";

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string settingText(double value)
{
    std::string out;
    appendRoundedNumber(out, value, 3);
    return out;
}

} // namespace

std::optional<double> parseSetting(std::string_view text, double least, double most)
{
    text = trimmed(text);
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    // Digits, one point and a leading sign only: no exponent, no "inf".
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.')
            ++points;
        else if ((c == '-' || c == '+') && i == 0)
            continue;
        else if (c < '0' || c > '9')
            return std::nullopt;
    }
    if (points > 1)
        return std::nullopt;
    // std::from_chars takes a minus sign but no plus. The loop above has made sure that no second
    // sign follows.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Text such as "-" or "." passes the loop but holds no number, and is caught here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    if (value < least || value > most)
        return std::nullopt;
    // Turns the -0.0 read from "-0" into a plain zero.
    return value == 0 ? 0.0 : value;
}

std::optional<TravelLimits> parseTravelLimits(std::string_view text)
{
    double v[6];
    for (int i = 0; i < 6; ++i) {
        const std::size_t comma = text.find(',');
        // A comma must be missing at the sixth number and only there. Five numbers fail at i = 4,
        // where no comma is left, and seven fail at i = 5, where one still is.
        if ((comma == std::string_view::npos) != (i == 5))
            return std::nullopt;
        const auto value = parseSetting(text.substr(0, comma), -kMostTravel, kMostTravel);
        if (!value)
            return std::nullopt;
        v[i] = *value;
        text = i == 5 ? std::string_view() : text.substr(comma + 1);
    }
    TravelLimits limits;
    // The text runs axis by axis, minimum before maximum, so "-500,500,-250,250,-400,0" gives the
    // minimum (-500, -250, -400) and the maximum (500, 250, 0).
    limits.min = {v[0], v[2], v[4]};
    limits.max = {v[1], v[3], v[5]};
    if (!travelLimitsProblem(limits).empty())
        return std::nullopt;
    return limits;
}

std::string travelLimitsProblem(const TravelLimits& limits)
{
    const double lo[3] = {limits.min.x, limits.min.y, limits.min.z};
    const double hi[3] = {limits.max.x, limits.max.y, limits.max.z};
    for (int a = 0; a < 3; ++a) {
        // Written as a negated "within" so that a NaN, which fails every comparison, is refused
        // too. The number in the message is kMostTravel written out, and must follow it.
        if (!(std::abs(lo[a]) <= kMostTravel && std::abs(hi[a]) <= kMostTravel))
            return std::string("Az ") + "XYZ"[a] + " tengely határai legfeljebb ±100000 mm-esek lehetnek.";
        if (lo[a] > hi[a])
            return std::string("Az ") + "XYZ"[a] + " tengely legkisebb értéke nagyobb a legnagyobbnál.";
    }
    return {};
}

std::string travelLimitsText(const TravelLimits& limits)
{
    const double v[6] = {limits.min.x, limits.max.x, limits.min.y, limits.max.y, limits.min.z, limits.max.z};
    std::string out;
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            out += ',';
        out += settingText(v[i]);
    }
    return out;
}

MachineData readMachineData(const IniFile& ini, std::string_view setup)
{
    MachineData data;
    // Each setting is judged alone: one that cannot be read keeps its own default and leaves the
    // others as read.
    if (const auto rate = parseSetting(ini.readString(kBackplotSection, keyOf(kRapidKey, setup), ""), kLeastRapidRate,
                                       kMostRapidRate))
        data.rapidRate = *rate;
    if (const auto seconds = parseSetting(ini.readString(kBackplotSection, keyOf(kToolChangeKey, setup), ""), 0,
                                          kMostToolChangeSeconds))
        data.toolChangeSeconds = *seconds;
    data.limits = parseTravelLimits(ini.readString(kBackplotSection, keyOf(kLimitsKey, setup), ""));
    return data;
}

void writeMachineData(IniFile& ini, std::string_view setup, const MachineData& data)
{
    ini.writeString(kBackplotSection, keyOf(kRapidKey, setup), settingText(data.rapidRate));
    ini.writeString(kBackplotSection, keyOf(kToolChangeKey, setup), settingText(data.toolChangeSeconds));
    // Without limits the key is deleted, or the next read would bring back the old ones.
    if (data.limits)
        ini.writeString(kBackplotSection, keyOf(kLimitsKey, setup), travelLimitsText(*data.limits));
    else
        ini.deleteKey(kBackplotSection, keyOf(kLimitsKey, setup));
}

} // namespace vordex::nc
