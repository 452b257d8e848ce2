#include "gui/widgets/PanelButton.h"

#include <algorithm>

namespace vordex::gui {
namespace {

constexpr int kCaptionMargin = 2;

} // namespace

PanelButton::PanelButton(QWidget* parent) : QToolButton(parent)
{
    // A tool button keeps its preferred width; this one may shrink to its minimum.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize PanelButton::minimumSizeHint() const
{
    const QSize full = sizeHint();
    const int caption = fontMetrics().horizontalAdvance(text()) + 2 * kCaptionMargin;
    return {std::min(full.width(), caption), full.height()};
}

} // namespace vordex::gui
