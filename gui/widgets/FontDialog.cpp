#include "gui/widgets/FontDialog.h"

#include <QFontDialog>
#include <QFontInfo>

namespace vordex::gui {

std::optional<QFont> askFont(const QFont& initial, QWidget* parent)
{
    QFont start = initial;
    const QFontInfo shown(initial);
    start.setFamilies({shown.family()});
    // The style by the name the font has: the dialog would look for the
    // style's name made of weight and slant, which in Hungarian ("Normál")
    // no font has, and fall back on the first of the list ("Bold Italic").
    start.setStyleName(shown.styleName());
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, start, parent, QStringLiteral("Betűtípus"));
    if (!ok)
        return std::nullopt;
    return font;
}

} // namespace vordex::gui
