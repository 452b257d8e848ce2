#pragma once
// Qt's own texts (file dialogs, Yes/No/Cancel, the font dialog) in Hungarian,
// from the translations installed with Qt.

class QTranslator;

namespace vordex::gui {

// Loads Qt's Hungarian catalogue into `translator`: first from Qt's own
// translations folder, then from "translations" next to the program (where
// a copied installation keeps it). False when neither has it.
bool loadQtTranslation(QTranslator& translator);

} // namespace vordex::gui
