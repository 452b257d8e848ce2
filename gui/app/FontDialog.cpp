/*
 * Runs Qt's modal font dialog and returns nothing on Cancel, where getFont itself would still give
 * back a font.
 */
#include "gui/app/FontDialog.h"

#include <QFontDialog>
#include <QFontInfo>

namespace vordex::gui {

std::optional<QFont> askFont(const QFont& initial, QWidget* parent)
{
    QFont start = initial;
    start.setFamilies({QFontInfo(initial).family()});
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, start, parent, QStringLiteral("Betűtípus"));
    if (!ok)
        return std::nullopt;
    return font;
}

} // namespace vordex::gui
