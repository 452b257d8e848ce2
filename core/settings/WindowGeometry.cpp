/*
 * Loads and stores the main window's placement in one INI section. Reading is all or nothing for
 * position and size, while the other two values fall back to defaults. Both functions must use the
 * same key names.
 */
#include "core/settings/WindowGeometry.h"

#include "core/textio/IniFile.h"
#include "core/textio/IntParse.h"

namespace vordex {
namespace {

constexpr std::string_view kSection = "Window";

std::optional<int> readNumber(const IniFile& ini, std::string_view key)
{
    // An absent key gives nothing rather than a default such as 0, which would pass for a real
    // coordinate.
    if (!ini.valueExists(kSection, key))
        return std::nullopt;
    return parseInt32(ini.readString(kSection, key, ""));
}

} // namespace

std::optional<WindowGeometry> readWindowGeometry(const IniFile& ini)
{
    const auto left = readNumber(ini, "Left");
    const auto top = readNumber(ini, "Top");
    const auto width = readNumber(ini, "Width");
    const auto height = readNumber(ini, "Height");
    // The optionals are tested before they are dereferenced. Left and Top may be negative; a width
    // or height of 0 rejects the whole record.
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    WindowGeometry geometry{*left, *top, *width, *height};
    geometry.maximised = ini.readBool(kSection, "Maximised", false);
    geometry.splitterOffset = ini.readInteger(kSection, "SplitterOffset", 0);
    return geometry;
}

void writeWindowGeometry(IniFile& ini, const WindowGeometry& geometry)
{
    ini.writeInteger(kSection, "Left", geometry.left);
    ini.writeInteger(kSection, "Top", geometry.top);
    ini.writeInteger(kSection, "Width", geometry.width);
    ini.writeInteger(kSection, "Height", geometry.height);
    ini.writeBool(kSection, "Maximised", geometry.maximised);
    ini.writeInteger(kSection, "SplitterOffset", geometry.splitterOffset);
}

} // namespace vordex
