#pragma once
// The local time of the journal and of the machine-time file names, safe to
// ask from any thread. localTime is one definition per OS (LocalTimePosix.cpp,
// LocalTimeWin32.cpp).

#include <ctime>
#include <string>

namespace vordex {

// The local time as broken-down time.
std::tm localTime(std::time_t time);
// UTC as broken-down time.
std::tm utcTime(std::time_t time);
// The local time's offset from UTC at `time`, in seconds east of UTC.
int localUtcOffset(std::time_t time);
// ISO 8601 with the offset, in the time zone of that offset:
// 2027-01-03T14:22:33+01:00 (the offset is always written, never Z).
std::string iso8601Time(std::time_t time, int utcOffset);

} // namespace vordex
