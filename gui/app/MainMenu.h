#pragma once
// Builds the main menu, the menu-bar items and the editors' pop-up menu from
// the core's menu layout and the window's actions.

#include "gui/app/CommandActions.h"

#include <QList>

class QMenu;
class QMenuBar;

namespace vordex::gui {

struct BuiltMenus {
    QList<QMenu*> menus;     // in menu-bar order
    QMenu* popup = nullptr;  // `i`, shared by both editors
};

BuiltMenus buildMenus(QMenuBar* bar, const CommandActions& actions, QWidget* window);

} // namespace vordex::gui
