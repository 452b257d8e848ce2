#pragma once
// The main menu and the editors' pop-up menu as data, and their building
// from the window's actions.

#include "gui/app/ActionTable.h"

#include <QList>

#include <span>

class QMenu;
class QMenuBar;

namespace vordex::gui {

struct MenuEntry {
    const char* action;              // object name; "-" is a separator
    const char* caption = nullptr;   // a different caption in the menu: a proxy item
    const char* shownKey = nullptr;  // portable key text shown but not owned by the item
};

struct MenuContents {
    const char* objectName;
    const char* title;
    int helpTopic;
    std::span<const MenuEntry> entries;
};

std::span<const MenuContents> mainMenus();
// Items of the menu bar itself, after the menus.
std::span<const MenuEntry> menuBarCommands();
std::span<const MenuEntry> editorPopupEntries();

struct BuiltMenus {
    QList<QMenu*> menus;     // in menu-bar order
    QMenu* popup = nullptr;  // `i`, shared by both editors
};

BuiltMenus buildMenus(QMenuBar* bar, const ActionMap& actions, QWidget* window);

} // namespace vordex::gui
