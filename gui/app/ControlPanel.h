#pragma once
// The control panel `Vezerles` above the editors: the source side
// `Vezerles1` (as wide as the layout sets it) and the NC side `Vezerles2`,
// each with its caption, two rows of buttons bound to the window's actions
// and the document's state label.

#include "gui/app/ActionTable.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace vordex::gui {

class ClickLabel;

class ControlPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int Height = 73;

    ControlPanel(const ActionMap& actions, QWidget* parent = nullptr);

    QToolButton* button(const QString& name) const;

    QFrame* Vezerles1;
    QFrame* Vezerles2;
    ClickLabel* Label1;
    ClickLabel* Label2;
    QLabel* ForrasAllapot;
    QLabel* NCKodAllapot;
};

} // namespace vordex::gui
