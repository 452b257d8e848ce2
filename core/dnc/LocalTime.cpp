/*
 * Finds the UTC offset by breaking one instant down as local time and as UTC, then subtracting the
 * two as if both were UTC. The ISO text is the UTC breakdown of the instant already shifted by the
 * offset.
 */
#include "core/dnc/LocalTime.h"

#include <cstdio>
#include <cstdlib>

namespace vordex {

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    // January and February count as months 10 and 11 of the year before, so a leap day comes last.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

long long secondsOf(const std::tm& t)
{
    return daysFromCivil(t.tm_year + 1900LL, static_cast<unsigned>(t.tm_mon + 1), static_cast<unsigned>(t.tm_mday))
               * 86400
           + t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec;
}

} // namespace

int localUtcOffset(std::time_t time)
{
    return static_cast<int>(secondsOf(localTime(time)) - secondsOf(utcTime(time)));
}

std::string iso8601Time(std::time_t time, int utcOffset)
{
    const std::tm t = utcTime(time + utcOffset);
    const int minutes = std::abs(utcOffset) / 60;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, utcOffset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

} // namespace vordex
