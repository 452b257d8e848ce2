#pragma once
// A name for something new: one edit box, OK and "Mégse". The edit box has
// the focus whenever the dialog is shown.

#include <QDialog>

class QLineEdit;

namespace vordex::gui {

class NameDialog : public QDialog {
    Q_OBJECT
public:
    NameDialog(const char* objectName, const char* caption, int helpTopic, QWidget* parent);

    QLineEdit* Edit1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vordex::gui
