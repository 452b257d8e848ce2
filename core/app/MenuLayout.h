#pragma once
// The main menu, the items of the menu bar and the editors' pop-up menu as
// data: which commands they hold, in what order, their separators, titles
// and help topics. A command is in a menu only by its entry here. The window
// only builds them.

#include "core/app/CommandTable.h"

#include <optional>
#include <span>

namespace vordex {

// A command, or a separator when empty.
struct MenuEntry {
    std::optional<CommandId> command;
};

inline constexpr MenuEntry MenuSeparator{};

struct MenuContents {
    const char* objectName;  // "FileMenu"
    const char* title;       // "File"
    int helpTopic;
    std::span<const MenuEntry> entries;
};

// The drop-down menus in menu-bar order.
std::span<const MenuContents> mainMenus();
// Items of the menu bar itself, after the menus.
std::span<const MenuEntry> menuBarCommands();
// The pop-up menu `i` of both editors.
std::span<const MenuEntry> editorPopupEntries();
inline constexpr const char* EditorPopupName = "i";

} // namespace vordex
