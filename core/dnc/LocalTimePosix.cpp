/*
 * Both conversions fill a local std::tm through the reentrant calls, without shared static
 * storage.
 */
#include "core/dnc/LocalTime.h"

namespace vordex {

std::tm localTime(std::time_t time)
{
    std::tm t{};
    ::localtime_r(&time, &t);
    return t;
}

std::tm utcTime(std::time_t time)
{
    std::tm t{};
    ::gmtime_r(&time, &t);
    return t;
}

} // namespace vordex
