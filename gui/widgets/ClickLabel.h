#pragma once
// A label that reports clicks and the mouse entering it: the panel captions
// and the file-name labels act on a click.

#include <QLabel>

namespace vordex::gui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void clicked();
    void mouseEntered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};

} // namespace vordex::gui
