#include "gui/app/MainMenu.h"

#include "gui/app/ContextHelp.h"
#include "gui/app/MenuProxyAction.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace vordex::gui {
namespace {

constexpr std::array kFileMenu{
    MenuEntry{"AFileUj"}, MenuEntry{"AFileMegnyit"}, MenuEntry{"AFileMent"}, MenuEntry{"AFileMentMaskent"},
    MenuEntry{"AFileBezar"}, MenuEntry{"-"}, MenuEntry{"Betutipus"}, MenuEntry{"-"},
    MenuEntry{"NyomtatoBeallit"}, MenuEntry{"AFileNyomtat"}, MenuEntry{"-"}, MenuEntry{"APanelKiBe"},
    MenuEntry{"-"}, MenuEntry{"Kilep"},
};

constexpr std::array kSzerkesztMenu{
    MenuEntry{"EditCut1"}, MenuEntry{"EditCopy1"}, MenuEntry{"EditPaste1"}, MenuEntry{"EditDelete1"},
    MenuEntry{"-"}, MenuEntry{"EditUndo1"}, MenuEntry{"-"}, MenuEntry{"AKeres"}, MenuEntry{"AUjraKeres"},
};

constexpr std::array kForrasMenu{
    MenuEntry{"AFeldolgoz", "Forrás feldolgozása"},
    MenuEntry{"-"},
    MenuEntry{"APolyLine", "DXF feldolgozás paraméterei"},
    MenuEntry{"ACodes"},
};

constexpr std::array kRS232Menu{
    MenuEntry{"AElkuld"}, MenuEntry{"AFogad"}, MenuEntry{"-"}, MenuEntry{"ATagol"}, MenuEntry{"-"},
    MenuEntry{"APufferTorol"}, MenuEntry{"AGepValt"}, MenuEntry{"-"}, MenuEntry{"Folyamatjelzablak1"},
    MenuEntry{"RS232Beallit"},
};

constexpr std::array kMenus{
    MenuContents{"FileMenu", "File", 1512, kFileMenu},
    MenuContents{"SzerkesztMenu", "Szerkeszt", 1513, kSzerkesztMenu},
    MenuContents{"ForrasMenu", "Forrás", 1514, kForrasMenu},
    MenuContents{"RS232Menu", "RS232", 1515, kRS232Menu},
};

// "Névjegy" shows the key of the code-generation profiles: pressing it opens
// those, never the about box.
constexpr std::array kMenuBarCommands{
    MenuEntry{"Paramterek1"},
    MenuEntry{"Fejleszts1"},
    MenuEntry{"Nevjegy", "Névjegy", "Ctrl+Alt+C"},
};

constexpr std::array kEditorPopup{
    MenuEntry{"EditCut1"}, MenuEntry{"EditCopy1"}, MenuEntry{"EditPaste1"}, MenuEntry{"EditDelete1"},
    MenuEntry{"-"}, MenuEntry{"EditUndo1"}, MenuEntry{"-"}, MenuEntry{"AKeres"}, MenuEntry{"AUjraKeres"},
};

QAction* itemFor(const MenuEntry& entry, const ActionMap& actions, QObject* owner)
{
    QAction* action = actions.value(QString::fromUtf8(entry.action));
    Q_ASSERT(action);
    if (!entry.caption)
        return action;
    QString key = entry.shownKey
                      ? QKeySequence(QString::fromUtf8(entry.shownKey), QKeySequence::PortableText)
                            .toString(QKeySequence::NativeText)
                      : QString();
    return new MenuProxyAction(action, QString::fromUtf8(entry.caption), key, owner);
}

void fill(QMenu* menu, std::span<const MenuEntry> entries, const ActionMap& actions)
{
    for (const MenuEntry& entry : entries) {
        if (QLatin1String(entry.action) == QLatin1String("-"))
            menu->addSeparator();
        else
            menu->addAction(itemFor(entry, actions, menu));
    }
}

} // namespace

std::span<const MenuContents> mainMenus() { return kMenus; }
std::span<const MenuEntry> menuBarCommands() { return kMenuBarCommands; }
std::span<const MenuEntry> editorPopupEntries() { return kEditorPopup; }

BuiltMenus buildMenus(QMenuBar* bar, const ActionMap& actions, QWidget* window)
{
    BuiltMenus built;
    for (const MenuContents& contents : kMenus) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(contents.title));
        menu->setObjectName(QString::fromUtf8(contents.objectName));
        setHelpTopic(menu, contents.helpTopic);
        fill(menu, contents.entries, actions);
        built.menus.append(menu);
    }
    for (const MenuEntry& entry : kMenuBarCommands)
        bar->addAction(itemFor(entry, actions, bar));

    built.popup = new QMenu(window);
    built.popup->setObjectName(QStringLiteral("i"));
    fill(built.popup, kEditorPopup, actions);
    return built;
}

} // namespace vordex::gui
