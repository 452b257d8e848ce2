/*
 * Turns a left press and release on a label into clicked, and the pointer's arrival into
 * mouseEntered.
 */
#include "gui/widgets/ClickLabel.h"

#include <QMouseEvent>

namespace vordex::gui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes Qt deliver the matching release to this label.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent* event)
{
    emit mouseEntered();
    QLabel::enterEvent(event);
}

} // namespace vordex::gui
