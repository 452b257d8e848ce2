#include "app/ActionTable.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <array>

namespace vordex::gui {
namespace {

constexpr std::array kActions{
    // Documents, per side (buttons of the control panel)
    ActionSpec{"AForrasUj", "Új", "", "Új forrásprogram létrehozása"},
    ActionSpec{"ANCKodUj", "Új", "", "Új NC program létrehozása"},
    ActionSpec{"AForrasMegnyit", "Megnyit", "", "Forrásprogram megnyitása"},
    ActionSpec{"ANCKodMegnyit", "Megnyit", "", "NC program megnyitása"},
    ActionSpec{"AForrasMent", "Ment", "", "Forrásprogram mentése"},
    ActionSpec{"ANCKodMent", "Ment", "", "NC program mentése"},
    ActionSpec{"AForrasMentMaskent", "Ment másként", "", "Forrásprogram mentése más néven"},
    ActionSpec{"ANCKodMentMaskent", "Ment másként", "", "NC program mentése más néven"},
    ActionSpec{"AForrasBezar", "Bezár", "", "Forrásprogram bezárása"},
    ActionSpec{"ANCKodBezar", "Bezár", "", "NC program bezárása"},
    ActionSpec{"AForrasNyomtat", "Nyomtat", "", "Forrásprogram nyomtatása"},
    ActionSpec{"ANCKodNyomtat", "Nyomtat", "", "NC program nyomtatása"},
    // File menu: the document of the focused editor
    ActionSpec{"AFileUj", "Új", "Ctrl+N", ""},
    ActionSpec{"AFileMegnyit", "Megnyit", "Ctrl+O", ""},
    ActionSpec{"AFileMent", "Ment", "Ctrl+S", ""},
    ActionSpec{"AFileMentMaskent", "Ment másként", "Ctrl+Alt+S", ""},
    ActionSpec{"AFileBezar", "Bezár", "Ctrl+F4", ""},
    ActionSpec{"AFileNyomtat", "Nyomtat", "Ctrl+P", ""},
    ActionSpec{"Betutipus", "Betűtípus beállítása", "", ""},
    ActionSpec{"NyomtatoBeallit", "Nyomtató beállítása", "", ""},
    ActionSpec{"APanelKiBe", "Panel ki/bekapcsolása", "", ""},
    ActionSpec{"Kilep", "Kilépés", "Alt+F4", ""},
    // Editing in the focused edit field
    ActionSpec{"EditCut1", "Kivág", "Ctrl+X", "Kijelölés áthelyezése a vágólapra"},
    ActionSpec{"EditCopy1", "Másol", "Ctrl+C", "Kijelölés másolása a vágólapra"},
    ActionSpec{"EditPaste1", "Beilleszt", "Ctrl+V", "Másolás a vágólapról"},
    ActionSpec{"EditDelete1", "Töröl", "Del", "Kijelölés törlése"},
    ActionSpec{"EditUndo1", "Visszavon", "Ctrl+Z", "Utolsó művelet visszavonása"},
    ActionSpec{"AKeres", "Keres", "Ctrl+F", "Keresés"},
    ActionSpec{"AUjraKeres", "Újra keres", "Ctrl+L", "Következő előfordulás keresése"},
    // Source processing and its profiles
    ActionSpec{"AFeldolgoz", "Feldolgoz", "F7", "Forrásprogram feldolgozása"},
    ActionSpec{"AForrasCodeStringAtir", "$ -> ^", "", "A $ jelek átírása ^-re"},
    ActionSpec{"APolyLine", "PolyLine elválasztó szavai", "Ctrl+Alt+P", ""},
    ActionSpec{"ACodes", "NC kód generáló paraméterek", "Ctrl+Alt+C", ""},
    // Serial transfer and the NC text tools
    ActionSpec{"AElkuld", "Küld", "F5", "Program küldése NC gépre soros porton keresztül"},
    ActionSpec{"AFogad", "Fogad", "F6", "Program fogadása NC gépről soros porton keresztül"},
    ActionSpec{"ATagol", "Tagol", "F8", "NC program tagolása szóközökkel"},
    ActionSpec{"ANagybetu", "Nagybetű", "F9", "NC program átalakítása nagybetűssé"},
    ActionSpec{"APufferTorol", "Puffer törlése", "F4", ""},
    ActionSpec{"AGepValt", "Gép/Soros port váltása", "F10", "Gép/Soros port váltása"},
    ActionSpec{"RS232Beallit", "Soros portok beállításai", "Shift+F10", ""},
    ActionSpec{"Folyamatjelzablak1", "Folyamatjelző ablak", "", "", true},
    ActionSpec{"ASzerszamozas", "Szerszám", "F11", "NCT-szerszámozás táblázatba"},
    // Information windows. "Névjegy" only shows the key of ACodes in its
    // caption (see the menu): a second real Ctrl+Alt+C would make the key
    // ambiguous and fire neither command.
    ActionSpec{"Paramterek1", "Paraméterek", "", ""},
    ActionSpec{"Fejleszts1", "Fejlesztés", "", ""},
    ActionSpec{"Nevjegy", "Névjegy", "", ""},
};

} // namespace

std::span<const ActionSpec> mainWindowActions() { return kActions; }

ActionMap createActions(QWidget* window)
{
    ActionMap map;
    for (const ActionSpec& spec : kActions) {
        auto* action = new QAction(QString::fromUtf8(spec.caption), window);
        action->setObjectName(QString::fromUtf8(spec.name));
        if (*spec.shortcut)
            action->setShortcut(QKeySequence(QString::fromUtf8(spec.shortcut), QKeySequence::PortableText));
        if (*spec.hint)
            action->setToolTip(QString::fromUtf8(spec.hint));
        action->setCheckable(spec.checkable);
        window->addAction(action);
        map.insert(action->objectName(), action);
    }
    return map;
}

} // namespace vordex::gui
