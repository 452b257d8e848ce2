#pragma once
// The window's actions, one per row of the command table that has one,
// reached by command id.

#include "core/app/CommandTable.h"

#include <QString>

#include <array>

class QAction;
class QWidget;

namespace vordex::gui {

class CommandActions {
public:
    CommandActions() { actions_.fill(nullptr); }

    // Creates the actions, owned by and added to `window` so that every key
    // works wherever the focus is in the window, also for commands that have
    // only a button (which may be hidden with the control panel).
    static CommandActions create(QWidget* window);

    // Null for the calculator's buttons, which have no action.
    QAction* operator[](CommandId id) const { return actions_[std::size_t(id)]; }
    // By object name, null for an unknown name.
    QAction* byName(const QString& name) const;

private:
    std::array<QAction*, CommandCount> actions_;
};

} // namespace vordex::gui
