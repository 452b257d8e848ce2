#pragma once
// UTF-8 <-> UTF-16 for the wide-character calls of Windows (WideTextWin32.cpp;
// only Windows builds have it). Invalid input becomes U+FFFD.

#include <string>
#include <string_view>

namespace vordex {

std::wstring utf8ToWide(std::string_view text);
std::string wideToUtf8(std::wstring_view text);

} // namespace vordex
