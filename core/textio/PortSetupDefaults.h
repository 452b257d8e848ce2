#pragma once
// Values a port setup in RS232.ini takes when a key is missing.

#include <cstdint>

namespace vordex {

inline constexpr const char* kPortSetupDefaultName = "COM1";
inline constexpr const char* kPortSetupDefaultInit = "1200,n,5,1";
inline constexpr std::int32_t kPortSetupDefaultLastChar = 20;

} // namespace vordex
