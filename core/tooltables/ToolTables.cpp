#include "core/tooltables/ToolTables.h"

#include "core/textio/TextCase.h"

namespace vordex {
namespace {

const std::vector<std::string> kNote{
    "",
    "   NCT és Siemens szerszámfájlok feldolgozása",
    "",
    "      Kiterjesztés: .spi vagy .ini (Siemens),",
    "                    illetve .nct (NCT) legyen.",
};

std::string lowerExtension(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    return dot == std::string_view::npos ? std::string() : toLowerUtf8(base.substr(dot));
}

} // namespace

ToolFileKind toolFileKind(std::string_view fileName)
{
    const std::string extension = lowerExtension(fileName);
    if (extension == ".nct")
        return ToolFileKind::Nct;
    if (extension == ".spi" || extension == ".ini")
        return ToolFileKind::Siemens;
    return ToolFileKind::Other;
}

} // namespace vordex
