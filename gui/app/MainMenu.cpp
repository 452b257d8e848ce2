/*
 * Turns the menu tables into Qt menus: the titled menus first, then the commands placed directly
 * on the bar, and last the editor's popup. All their items lead to the window's shared actions,
 * which must therefore exist beforehand.
 */
#include "gui/app/MainMenu.h"

#include "gui/widgets/ContextHelp.h"
#include "gui/widgets/MenuProxyAction.h"
#include "core/app/MenuLayout.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vordex::gui {
namespace {

// The action itself, or a proxy item where the menu shows another caption or
// a key the command does not own.
QAction* itemFor(CommandId id, const CommandActions& actions, QObject* owner)
{
    const CommandRow& row = command(id);
    QAction* action = actions[id];
    Q_ASSERT(action);
    // A null `menuCaption` means the command's own caption serves, while `shownKey` marks "no key"
    // with an empty string and must not be null.
    if (!row.menuCaption && !*row.shownKey)
        return action;
    const QString caption = QString::fromUtf8(row.menuCaption ? row.menuCaption : row.caption);
    // The table holds keys in portable form and the menu shows the platform's: "Ctrl+S" appears as
    // ⌘S on macOS.
    const QString key = *row.shownKey ? QKeySequence(QString::fromUtf8(row.shownKey), QKeySequence::PortableText)
                                            .toString(QKeySequence::NativeText)
                                      : QString();
    return new MenuProxyAction(action, caption, key, owner);
}

void fill(QMenu* menu, std::span<const MenuEntry> entries, const CommandActions& actions)
{
    for (const MenuEntry& entry : entries) {
        if (entry.command)
            menu->addAction(itemFor(*entry.command, actions, menu));
        else
            menu->addSeparator();
    }
}

} // namespace

BuiltMenus buildMenus(QMenuBar* bar, const CommandActions& actions, QWidget* window)
{
    BuiltMenus built;
    for (const MenuContents& contents : mainMenus()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(contents.title));
        menu->setObjectName(QString::fromUtf8(contents.objectName));
        setHelpTopic(menu, contents.helpTopic);
        fill(menu, contents.entries, actions);
        built.menus.append(menu);
    }
    // Each entry here must hold a command, as a separator has none to dereference.
    for (const MenuEntry& entry : menuBarCommands())
        bar->addAction(itemFor(*entry.command, actions, bar));

    built.popup = new QMenu(window);
    built.popup->setObjectName(QString::fromUtf8(EditorPopupName));
    fill(built.popup, editorPopupEntries(), actions);
    return built;
}

} // namespace vordex::gui
