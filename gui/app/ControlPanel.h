#pragma once
// The control panel `Vezerles` above the editors: the source side
// `Vezerles1` (as wide as the layout sets it) and the NC side `Vezerles2`,
// each with its caption, two rows of buttons bound to the window's actions
// (as the command table places them) and the document's state label.

#include "gui/app/CommandActions.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace vordex::gui {

class ClickLabel;

class ControlPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int Height = 73;

    ControlPanel(const CommandActions& actions, QWidget* parent = nullptr);

    QToolButton* button(const QString& name) const;
    // The button of a command placed on the panel, null for any other.
    QToolButton* button(CommandId id) const;

    QFrame* Vezerles1;
    QFrame* Vezerles2;
    ClickLabel* Label1;
    ClickLabel* Label2;
    QLabel* ForrasAllapot;
    QLabel* NCKodAllapot;
};

} // namespace vordex::gui
