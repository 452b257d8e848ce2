/*
 * Selects the Windows comparison as the default for recent-file paths.
 */
#include "core/settings/RecentFiles.h"

namespace vordex {

PathRules platformPathRules() { return PathRules::Windows; }

} // namespace vordex
