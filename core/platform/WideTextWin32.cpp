/*
 * Converts by calling the same Windows function twice: the first call has no output buffer and
 * returns the length needed, the second fills a string of that length.
 */
#include "core/platform/WideText.h"

#include <windows.h>

namespace vordex {

std::wstring utf8ToWide(std::string_view text)
{
    // The Windows calls treat a source length of 0 as an error, so empty text is answered before
    // them.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), n);
    return wide;
}

std::string wideToUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    // With an explicit length the view needs no terminating null, and n counts none either.
    const int size = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

} // namespace vordex
