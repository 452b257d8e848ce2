#pragma once
// Every command of the main window as data: object name, caption, key and
// hint. The window creates its actions from this table, so a caption or a
// key is changed in one place and the tests read the same names.

#include <QHash>
#include <QString>

#include <span>

class QAction;
class QWidget;

namespace vordex::gui {

struct ActionRow {
    const char* name;      // object name of the action
    const char* caption;
    const char* shortcut;  // portable key text, empty for none
    const char* hint;      // tool tip, empty for none
    bool checkable = false;
};

std::span<const ActionRow> mainWindowActions();

using ActionMap = QHash<QString, QAction*>;

// Creates one action per row, owned by and added to `window` so that every
// key works wherever the focus is in the window, also for commands that have
// only a button (which may be hidden with the control panel).
ActionMap createActions(QWidget* window);

} // namespace vordex::gui
