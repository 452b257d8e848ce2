/*
 * Paints a label's text cut to fit. Both the painting and the tool tip rely on shownText(), so the
 * tip appears exactly when the painted text differs from text().
 */
#include "gui/widgets/StatusPanel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace vordex::gui {

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

QString StatusPanel::shownText() const
{
    // A contents width of 100 with margin 2 and indent 4 leaves 92 pixels; a negative indent
    // counts as 0.
    const int room = contentsRect().width() - 2 * margin() - (indent() > 0 ? indent() : 0);
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, room));
}

void StatusPanel::paintEvent(QPaintEvent* event)
{
    // Draws the frame alone; QLabel's own painting would put the uncut text under the shortened
    // one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          shownText(), foregroundRole());
}

bool StatusPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

} // namespace vordex::gui
