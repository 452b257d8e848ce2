/*
 * Paints a label's text shortened to its present width and lowers its minimum width to about one
 * letter and an ellipsis, so a layout may squeeze it.
 */
#include "gui/widgets/StateLabel.h"

#include <QPainter>

#include <algorithm>

namespace vordex::gui {

QSize StateLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    return {std::min(full.width(), fontMetrics().horizontalAdvance(QStringLiteral("M…"))), full.height()};
}

void StateLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.drawText(room, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

} // namespace vordex::gui
