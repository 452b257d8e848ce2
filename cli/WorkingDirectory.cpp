/*
 * Prefers a non-empty InitDir from the registry, then the Vordex folder under the application data
 * directory; an empty path tells the caller that neither was found.
 */
#include "cli/WorkingDirectory.h"

#include "core/platform/FileIo.h"
#include "core/platform/Paths.h"
#include "core/settings/Beallitasok.h"
#include "core/settings/Registry.h"

namespace vordex::cli {

std::filesystem::path programWorkingDirectory()
{
    Registry registry;
    if (registry.keyExists(kRegistryKey)) {
        std::string dir = registry.readString(kRegistryKey, "InitDir").value_or("");
        if (!dir.empty())
            return pathFromUtf8(dir);
    }
    if (auto data = appDataDir())
        return *data / "Vordex";
    return {};
}

} // namespace vordex::cli
