#pragma once
// The status bar: four panels of 150, 300, elastic and 165 pixels, then the
// caret's panel. In a narrow window the wider panels give up room so that
// each keeps a readable width; a text that does not fit is cut with an
// ellipsis. A click anywhere on the bar is reported, the main window
// switches machines on it.

#include "gui/widgets/StatusPanel.h"

#include <QStatusBar>

#include <array>

namespace vordex::gui {

class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;
    // Between two panels.
    static constexpr int PanelGap = 2;

    explicit MainStatusBar(QWidget* parent = nullptr);

    StatusPanel* panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
    // After the four panels: where the caret is in the editor last used.
    StatusPanel* caretPanel() const { return panels_.back(); }
    void showCaret(int line, int column);
    // The elastic panel takes the room the others leave, at most `width`.
    void setPanel2Width(int width);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Places the panels side by side at the row's right end.
    void layOutPanels();

    QWidget* row_ = nullptr;
    std::array<StatusPanel*, PanelCount + 1> panels_{};
    int panel2Cap_ = 0;
};

} // namespace vordex::gui
