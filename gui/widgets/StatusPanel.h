#pragma once
// One panel of the status bar: a sunken label that shows as much of its text
// as fits, cut with an ellipsis, and the whole text as its tool tip when cut.
// text() stays the whole text.

#include <QLabel>

namespace vordex::gui {

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // What the panel shows at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace vordex::gui
