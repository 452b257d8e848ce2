/*
 * Picks the table format from the file name's last extension and supplies the fixed note for names
 * that match neither format.
 */
#include "core/tooltables/ToolFileKind.h"

namespace vordex {

ToolFileKind toolFileKind(std::string_view fileName)
{
    // The folder part goes first, so that the dot search sees only the file name itself.
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos)
        return ToolFileKind::Other;
    // The dot stays in the text, and only the last extension counts: "a.nct.bak" gives ".bak",
    // which is Other.
    std::string extension(base.substr(dot));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (extension == ".nct")
        return ToolFileKind::Nct;
    if (extension == ".spi" || extension == ".ini")
        return ToolFileKind::Siemens;
    return ToolFileKind::Other;
}

std::vector<std::string> otherFileNote()
{
    return {"", "   NCT és Siemens szerszámfájlok feldolgozása", "", "      Kiterjesztés: .spi vagy .ini (Siemens),",
            "                    illetve .nct (NCT) legyen."};
}

} // namespace vordex
