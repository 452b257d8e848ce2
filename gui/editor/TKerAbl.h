#pragma once
// The search-text dialog, shared by every searchable view of the program:
// its field holds the last search text, offered (selected) each time. Two
// check boxes, both off unless the user ticks them, search backwards and
// round the end of the text.

#include "gui/editor/Kereses.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace vordex::gui {

class TKerAbl : public QDialog {
    Q_OBJECT
public:
    explicit TKerAbl(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QCheckBox* Visszafele;
    QCheckBox* Korbe;

    SearchOptions options() const;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vordex::gui
