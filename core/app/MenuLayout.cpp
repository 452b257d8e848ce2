#include "core/app/MenuLayout.h"

#include <array>

namespace vordex {
namespace {

using C = CommandId;
constexpr MenuEntry item(CommandId id) { return MenuEntry{id}; }
constexpr MenuEntry sep = MenuSeparator;

constexpr std::array kFileMenu{
    item(C::AFileUj), item(C::AFileMegnyit), item(C::AFileMent), item(C::AFileMentMaskent), item(C::AFileBezar),
    sep, item(C::Betutipus), sep, item(C::NyomtatoBeallit), item(C::AFileNyomtat), sep, item(C::APanelKiBe),
    sep, item(C::Kilep),
};

constexpr std::array kEditing{
    item(C::EditCut1), item(C::EditCopy1), item(C::EditPaste1), item(C::EditDelete1), sep,
    item(C::EditUndo1), sep, item(C::AKeres), item(C::AUjraKeres), item(C::ASorraUgras),
    sep, item(C::ASzinezes),
};

constexpr std::array kForrasMenu{item(C::AFeldolgoz), sep, item(C::APolyLine), item(C::ACodes)};

constexpr std::array kRS232Menu{
    item(C::AElkuld), item(C::AFogad), sep, item(C::ATagol), item(C::APalyarajz), item(C::ADncNaplo), sep, item(C::APufferTorol), item(C::AGepValt), sep,
    item(C::Folyamatjelzablak1), item(C::RS232Beallit),
};

constexpr std::array kMenus{
    MenuContents{"FileMenu", "File", 1512, kFileMenu},
    MenuContents{"SzerkesztMenu", "Szerkeszt", 1513, kEditing},
    MenuContents{"ForrasMenu", "Forrás", 1514, kForrasMenu},
    MenuContents{"RS232Menu", "RS232", 1515, kRS232Menu},
};

constexpr std::array kMenuBar{item(C::Paramterek1), item(C::Fejleszts1), item(C::Nevjegy)};

} // namespace

// The span and the entry lists inside it stay valid for the whole run.
std::span<const MenuContents> mainMenus() { return kMenus; }
std::span<const MenuEntry> menuBarCommands() { return kMenuBar; }
std::span<const MenuEntry> editorPopupEntries() { return kEditing; }

} // namespace vordex
