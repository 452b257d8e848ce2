#pragma once
// The status bar: four panels of 150, 300, elastic and 165 pixels. A click
// anywhere on it is reported, the main window switches machines on it.

#include <QStatusBar>

#include <array>

class QLabel;

namespace vordex::gui {

class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 4;

    explicit MainStatusBar(QWidget* parent = nullptr);

    QLabel* panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
    // After the four panels: where the caret is in the editor last used.
    QLabel* caretPanel() const { return caret_; }
    void showCaret(int line, int column);
    // The elastic panel takes the room the others leave, at most `width`.
    void setPanel2Width(int width);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<QLabel*, PanelCount> panels_{};
    QLabel* caret_ = nullptr;
};

} // namespace vordex::gui
