#include "gui/app/MainStatusBar.h"

#include "core/app/MainLayout.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace vordex::gui {

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    const std::array<int, PanelCount> widths{MainLayout::Panel0Width, MainLayout::Panel1Width, 0,
                                               MainLayout::Panel3Width};
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        if (widths[std::size_t(i)] > 0) {
            label->setFixedWidth(widths[std::size_t(i)]);
        } else {
            // Elastic: never asks for room of its own, so a long message
            // cannot widen the window.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        // Permanent widgets stay put when a message is shown in the bar.
        addPermanentWidget(label, widths[std::size_t(i)] > 0 ? 0 : 1);
        panels_[std::size_t(i)] = label;
    }
    caret_ = new QLabel(this);
    caret_->setObjectName(QStringLiteral("CaretPanel"));
    caret_->setFrameShape(QFrame::StyledPanel);
    caret_->setFrameShadow(QFrame::Sunken);
    caret_->setFixedWidth(MainLayout::CaretPanelWidth);
    addPermanentWidget(caret_, 0);
}

void MainStatusBar::showCaret(int line, int column)
{
    caret_->setText(QStringLiteral("Sor: %1  Oszlop: %2").arg(line).arg(column));
}

void MainStatusBar::setPanel2Width(int width) { panels_[2]->setMaximumWidth(std::max(0, width)); }

void MainStatusBar::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes the bar receive the release, also when the
    // press landed on one of the panels.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QStatusBar::mousePressEvent(event);
}

void MainStatusBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QStatusBar::mouseReleaseEvent(event);
}

} // namespace vordex::gui
