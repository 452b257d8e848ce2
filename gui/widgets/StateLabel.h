#pragma once
// The document's state on the control panel ("Mentve", "Módosítva"). Where
// the panel is too narrow it shortens with "…" instead of covering the
// buttons beside it; its colour still tells the state.

#include <QLabel>

namespace vordex::gui {

class StateLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vordex::gui
