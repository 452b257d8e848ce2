/*
 * Turns the parameter list into StartOptions in one pass from left to right, and picks the editor
 * for a start-up file by its extension. The file is split off the end first, then the pairs are
 * read over the defaults, so a later pair overrides an earlier one with the same letter. Nothing
 * is reported back about ignored input.
 */
#include "core/app/CommandLine.h"

#include "core/textio/AsciiText.h"
#include "core/textio/IntParse.h"
#include "core/platform/FileIo.h"

#include <filesystem>

namespace vordex {
namespace {

// The name as an absolute path when a regular file (or a link to one) stands
// there; nothing otherwise.
std::optional<std::string> existingFile(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    std::error_code ec;
    const std::filesystem::path path = pathFromUtf8(name);
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    // If no absolute path can be made, the name is kept as given. Normalising works on the text
    // alone: /a/b/../c.vds becomes /a/c.vds.
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return pathToUtf8(ec ? path : absolute.lexically_normal());
}

} // namespace

StartOptions parseCommandLine(const std::vector<std::string>& args,
                              const std::function<void(std::int32_t)>& wait)
{
    StartOptions options;
    if (args.empty())
        return options;
    std::size_t pairsEnd = args.size();
    // For t 2 x.nc the size is 3: x.nc becomes the file, pairsEnd drops to 2 and only the pair t 2
    // is read. With an even count no parameter is tried as a file.
    if (args.size() % 2 != 0) {
        std::optional<std::string> file = existingFile(args.back());
        if (!file)
            return options;
        options.file = std::move(*file);
        --pairsEnd;
    }

    for (std::size_t i = 0; i + 1 < pairsEnd; i += 2) {
        const std::string& key = args[i];
        const std::string& value = args[i + 1];
        if (key.empty())
            continue;
        char k = asciiUpper(key[0]);
        // Handled before the number parsing below, which would drop a name.
        if (k == 'R') {
            options.ParamGepNev = value;
            continue;
        }
        if (k == 'D') {
            // A negative delay gives no wait: start-up never blocks for long by mistake.
            auto ms = parseInt32(value);
            if (!ms)
                ms = parseLeadingInt32(value);
            // The default wait is an empty std::function, and calling that would throw.
            if (ms && *ms > 0 && wait)
                wait(*ms);
            continue;
        }
        auto number = parseInt32(value);
        if (!number)
            continue;
        switch (k) {
        case 'W': options.width = *number; break;
        case 'H': options.height = *number; break;
        case 'X': options.x = *number; break;
        case 'Y': options.y = *number; break;
        case 'T':
            // A value out of range leaves the earlier one: t 2 t 12 gives 2.
            if (*number >= 0 && *number <= 9)
                options.decimals = *number;
            break;
        case 'F':
            if (*number == 0 || *number == 1)
                options.degrees = *number;
            break;
        case 'N':
            if (*number == 0 || *number == 1)
                options.normalForm = *number;
            break;
        default:
            break;
        }
    }
    return options;
}

StartFileSide startFileSide(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    // A leading dot starts a name, not an extension, so ".vds" counts as an NC program.
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return StartFileSide::NCKod;
    std::string extension;
    for (char c : base.substr(dot))
        extension += asciiUpper(c);
    return extension == ".VDS" || extension == ".DXF" ? StartFileSide::Forras : StartFileSide::NCKod;
}

} // namespace vordex
