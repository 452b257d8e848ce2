#pragma once
// A control-panel button that may give up its margins, never its caption: a
// narrow window packs the panel's buttons closer instead of stacking them.

#include <QToolButton>

namespace vordex::gui {

class PanelButton : public QToolButton {
    Q_OBJECT
public:
    explicit PanelButton(QWidget* parent = nullptr);

    // The caption and a few pixels beside it.
    QSize minimumSizeHint() const override;
};

} // namespace vordex::gui
