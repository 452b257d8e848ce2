#pragma once
// What the backplot is told of a machine setup besides its kind: the rapid
// rate and the time of a tool change (for the time estimate) and, when
// given, its travel limits (moves outside them are reported). Kept in
// Vordex.ini beside the machine kind (MachineChoice.h):
//   [Backplot]
//   Gyorsmenet.<setup>=5000           mm/min
//   Szerszamcsere.<setup>=5           seconds
//   Munkaterulet.<setup>=-500,500,-250,250,-400,0
// the limits as X min, X max, Y min, Y max, Z min, Z max in mm, in the
// program's coordinates (a lathe's X as the program writes it). A value
// that cannot be read is left at its default (no limits).

#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/Summary.h"

#include <optional>
#include <string>
#include <string_view>

namespace vordex {
class IniFile;
}

namespace vordex::nc {

inline bool operator==(const TravelLimits& a, const TravelLimits& b) { return a.min == b.min && a.max == b.max; }

struct MachineData {
    double rapidRate = SummaryOptions{}.rapidRate;                   // mm/min, > 0
    double toolChangeSeconds = SummaryOptions{}.toolChangeSeconds;  // >= 0
    std::optional<TravelLimits> limits;
    SummaryOptions summaryOptions() const { return {rapidRate, toolChangeSeconds}; }
    friend bool operator==(const MachineData&, const MachineData&) = default;
};

// The bounds of a sensible value: a rapid rate from 1 to 1,000,000 mm/min,
// a tool change up to an hour, limits within ±100 m.
inline constexpr double kLeastRapidRate = 1;
inline constexpr double kMostRapidRate = 1e6;
inline constexpr double kMostToolChangeSeconds = 3600;
inline constexpr double kMostTravel = 1e5;

// "-500,500,-250,250,-400,0" (spaces allowed around the numbers): nothing
// when it is not six numbers with each minimum at most its maximum.
std::optional<TravelLimits> parseTravelLimits(std::string_view text);
// Why limits cannot be used ("Az X tengely legkisebb értéke nagyobb a
// legnagyobbnál."), empty when they can.
std::string travelLimitsProblem(const TravelLimits& limits);
std::string travelLimitsText(const TravelLimits& limits);
// A number as the command line and the file write it ("12.5", no
// exponent); nothing for anything else or one out of [least, most].
std::optional<double> parseSetting(std::string_view text, double least, double most);

MachineData readMachineData(const IniFile& ini, std::string_view setup);
void writeMachineData(IniFile& ini, std::string_view setup, const MachineData& data);

} // namespace vordex::nc
