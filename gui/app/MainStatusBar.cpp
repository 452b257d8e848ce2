#include "gui/app/MainStatusBar.h"

#include "gui/widgets/StatusPanel.h"
#include "core/app/StatusPanels.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <numeric>

namespace vordex::gui {

static_assert(MainStatusBar::PanelCount + 1 == kStatusPanelCount);

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    // The panels are laid out by hand in one row, which takes the whole bar
    // but never asks for more than the panels' minimums: a long message
    // cannot widen the window.
    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("StatusPanels"));
    row_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    int height = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new StatusPanel(row_);
        label->setObjectName(i < PanelCount ? QStringLiteral("StatusPanel%1").arg(i) : QStringLiteral("CaretPanel"));
        label->resize(std::max(kStatusPanelWidths[i], kStatusPanelMinimums[i]), label->sizeHint().height());
        height = std::max(height, label->height());
        panels_[i] = label;
    }
    const int minimums = std::accumulate(kStatusPanelMinimums.begin(), kStatusPanelMinimums.end(), 0);
    row_->setMinimumWidth(minimums + PanelGap * (kStatusPanelCount - 1));
    row_->setFixedHeight(height);
    panel2Cap_ = QWIDGETSIZE_MAX;
    row_->installEventFilter(this);
    // Permanent: stays put when a message is shown in the bar.
    addPermanentWidget(row_, 1);
}

void MainStatusBar::showCaret(int line, int column)
{
    caretPanel()->setText(QStringLiteral("Sor: %1  Oszlop: %2").arg(line).arg(column));
}

void MainStatusBar::setPanel2Width(int width)
{
    panel2Cap_ = std::max(0, width);
    panels_[kStatusPanel2]->setMaximumWidth(panel2Cap_);
    layOutPanels();
}

void MainStatusBar::layOutPanels()
{
    const int room = row_->width() - PanelGap * (kStatusPanelCount - 1);
    const std::array<int, kStatusPanelCount> widths = statusPanelWidths(room, panel2Cap_);
    const int used = std::accumulate(widths.begin(), widths.end(), 0) + PanelGap * (kStatusPanelCount - 1);
    int x = std::max(0, row_->width() - used);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(x, 0, widths[i], row_->height());
        x += widths[i] + PanelGap;
    }
}

bool MainStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == row_ && event->type() == QEvent::Resize)
        layOutPanels();
    return QStatusBar::eventFilter(watched, event);
}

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
