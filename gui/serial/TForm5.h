#pragma once
// The name entry of a new port setup: one field that takes no spaces, so a
// setup name never holds one.

#include <QDialog>

class QLineEdit;

namespace vordex::gui {

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QLineEdit* Edit1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vordex::gui
