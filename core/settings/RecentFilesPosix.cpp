/*
 * Makes recent-file paths that differ only in letter case distinct.
 */
#include "core/settings/RecentFiles.h"

namespace vordex {

PathRules platformPathRules() { return PathRules::Exact; }

} // namespace vordex
