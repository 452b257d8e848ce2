#pragma once
// The new-file chooser: which editor a File menu "Új" or "Megnyit" acts on
// when the focus does not tell. "&CNC program" is offered first every time.

#include <QDialog>

class QRadioButton;

namespace vordex::gui {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QRadioButton* RadioButton1;  // "&Forrás"
    QRadioButton* RadioButton2;  // "&CNC program"

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vordex::gui
