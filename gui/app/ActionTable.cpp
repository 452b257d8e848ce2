/*
 * Keeps the main window's commands as rows of plain text and turns them into Qt actions.
 * mainWindowActions() hands out the rows themselves, while createActions() walks the same array
 * for a window and returns the actions keyed by object name, so both work from the same names and
 * keys. The returned map merely points at the actions: the window owns them and they go with it.
 */
#include "gui/app/ActionTable.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <array>

namespace vordex::gui {
namespace {

// The fields are positional: name, caption, key, hint, checkable. Names must be unique because
// they become the keys of the map, and so must the non-empty shortcuts, or Qt finds the key
// ambiguous. A text that is not wanted is written as "" and not as a null pointer, because
// createActions() reads its first character. Rows that leave out the last field are not checkable.
constexpr std::array kActions{
    // Documents, per side (buttons of the control panel)
    ActionRow{"AForrasUj", "Új", "", "Új forrásprogram létrehozása"},
    ActionRow{"ANCKodUj", "Új", "", "Új NC program létrehozása"},
    ActionRow{"AForrasMegnyit", "Megnyit", "", "Forrásprogram megnyitása"},
    ActionRow{"ANCKodMegnyit", "Megnyit", "", "NC program megnyitása"},
    ActionRow{"AForrasMent", "Ment", "", "Forrásprogram mentése"},
    ActionRow{"ANCKodMent", "Ment", "", "NC program mentése"},
    ActionRow{"AForrasMentMaskent", "Ment másként", "", "Forrásprogram mentése más néven"},
    ActionRow{"ANCKodMentMaskent", "Ment másként", "", "NC program mentése más néven"},
    ActionRow{"AForrasBezar", "Bezár", "", "Forrásprogram bezárása"},
    ActionRow{"ANCKodBezar", "Bezár", "", "NC program bezárása"},
    ActionRow{"AForrasNyomtat", "Nyomtat", "", "Forrásprogram nyomtatása"},
    ActionRow{"ANCKodNyomtat", "Nyomtat", "", "NC program nyomtatása"},
    // File menu: the document of the focused editor
    ActionRow{"AFileUj", "Új", "Ctrl+N", ""},
    ActionRow{"AFileMegnyit", "Megnyit", "Ctrl+O", ""},
    ActionRow{"AFileMent", "Ment", "Ctrl+S", ""},
    ActionRow{"AFileMentMaskent", "Ment másként", "Ctrl+Alt+S", ""},
    ActionRow{"AFileBezar", "Bezár", "Ctrl+F4", ""},
    ActionRow{"AFileNyomtat", "Nyomtat", "Ctrl+P", ""},
    ActionRow{"Betutipus", "Betűtípus beállítása", "", ""},
    ActionRow{"NyomtatoBeallit", "Nyomtató beállítása", "", ""},
    ActionRow{"APanelKiBe", "Panel ki/bekapcsolása", "", ""},
    ActionRow{"Kilep", "Kilépés", "Alt+F4", ""},
    // Editing in the focused edit field
    ActionRow{"EditCut1", "Kivág", "Ctrl+X", "Kijelölés áthelyezése a vágólapra"},
    ActionRow{"EditCopy1", "Másol", "Ctrl+C", "Kijelölés másolása a vágólapra"},
    ActionRow{"EditPaste1", "Beilleszt", "Ctrl+V", "Másolás a vágólapról"},
    ActionRow{"EditDelete1", "Töröl", "Del", "Kijelölés törlése"},
    ActionRow{"EditUndo1", "Visszavon", "Ctrl+Z", "Utolsó művelet visszavonása"},
    ActionRow{"AKeres", "Keres", "Ctrl+F", "Keresés"},
    ActionRow{"AUjraKeres", "Újra keres", "Ctrl+L", "Következő előfordulás keresése"},
    // Source processing and its profiles
    ActionRow{"AFeldolgoz", "Feldolgoz", "F7", "Forrásprogram feldolgozása"},
    ActionRow{"AForrasCodeStringAtir", "$ -> ^", "", "A $ jelek átírása ^-re"},
    ActionRow{"APolyLine", "PolyLine elválasztó szavai", "Ctrl+Alt+P", ""},
    ActionRow{"ACodes", "NC kód generáló paraméterek", "Ctrl+Alt+C", ""},
    // Serial transfer and the NC text tools
    ActionRow{"AElkuld", "Küld", "F5", "Program küldése NC gépre soros porton keresztül"},
    ActionRow{"AFogad", "Fogad", "F6", "Program fogadása NC gépről soros porton keresztül"},
    ActionRow{"ATagol", "Tagol", "F8", "NC program tagolása szóközökkel"},
    ActionRow{"ANagybetu", "Nagybetű", "F9", "NC program átalakítása nagybetűssé"},
    ActionRow{"APufferTorol", "Puffer törlése", "F4", ""},
    ActionRow{"AGepValt", "Gép/Soros port váltása", "F10", "Gép/Soros port váltása"},
    ActionRow{"RS232Beallit", "Soros portok beállításai", "Shift+F10", ""},
    ActionRow{"Folyamatjelzablak1", "Folyamatjelző ablak", "", "", true},
    ActionRow{"ASzerszamozas", "Szerszám", "F11", "NCT-szerszámozás táblázatba"},
    // Information windows. "Névjegy" only shows the key of ACodes in its
    // caption (see the menu): a second real Ctrl+Alt+C would make the key
    // ambiguous and fire neither command.
    ActionRow{"Paramterek1", "Paraméterek", "", ""},
    ActionRow{"Fejleszts1", "Fejlesztés", "", ""},
    ActionRow{"Nevjegy", "Névjegy", "", ""},
};

} // namespace

// The span points into a constant with static storage, so callers may keep it as long as the
// program runs.
std::span<const ActionRow> mainWindowActions() { return kActions; }

// Call it once per window, which must not be null: a second call would add another action for each
// key and make the shortcuts ambiguous.
ActionMap createActions(QWidget* window)
{
    ActionMap map;
    for (const ActionRow& row : kActions) {
        auto* action = new QAction(QString::fromUtf8(row.caption), window);
        action->setObjectName(QString::fromUtf8(row.name));
        // An empty text has NUL as its first character, so no key is set. PortableText reads
        // "Ctrl+Alt+S" the same way under any interface language.
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut), QKeySequence::PortableText));
        // Without a hint Qt takes the tool tip from the caption.
        if (*row.hint)
            action->setToolTip(QString::fromUtf8(row.hint));
        action->setCheckable(row.checkable);
        window->addAction(action);
        // A name used twice would leave only the later action in the map, though the window would
        // hold both.
        map.insert(action->objectName(), action);
    }
    return map;
}

} // namespace vordex::gui
