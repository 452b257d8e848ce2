#pragma once
// The font dialog of the editors' font.

#include <QFont>

#include <optional>

class QWidget;

namespace vordex::gui {

// Opens Qt's font dialog on `initial`; nothing on Cancel. The dialog lists
// only installed families, so it opens on the family `initial` is drawn
// with: a stand-in family ("Courier New" drawn as another fixed-pitch font)
// would otherwise open it on a proportional default. Its style is the one
// drawn, by its own name.
std::optional<QFont> askFont(const QFont& initial, QWidget* parent);

} // namespace vordex::gui
