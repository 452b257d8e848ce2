#pragma once
// The search-text dialog, shared by every searchable view of the program:
// its field holds the last search text, offered (selected) each time.

#include <QDialog>

class QLineEdit;

namespace vordex::gui {

class TKerAbl : public QDialog {
    Q_OBJECT
public:
    explicit TKerAbl(QWidget* parent = nullptr);

    QLineEdit* Edit1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vordex::gui
