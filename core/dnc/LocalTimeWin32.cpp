/*
 * The Windows calls take the result first and the time second, unlike POSIX.
 */
#include "core/dnc/LocalTime.h"

namespace vordex {

std::tm localTime(std::time_t time)
{
    std::tm t{};
    ::localtime_s(&t, &time);
    return t;
}

std::tm utcTime(std::time_t time)
{
    std::tm t{};
    ::gmtime_s(&t, &time);
    return t;
}

} // namespace vordex
