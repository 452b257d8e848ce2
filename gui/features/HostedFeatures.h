#pragma once
// The features the main window hosts in windows of their own.

namespace vordex::gui {

struct FeatureHost;

// Hosts each of them on `host`: they register their commands.
void hostFeatures(FeatureHost& host);

} // namespace vordex::gui
