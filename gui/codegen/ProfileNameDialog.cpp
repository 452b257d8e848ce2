/*
 * Asks for a new profile's name and returns the typed text together with the accepted flag.
 */
#include "gui/codegen/ProfileNameDialog.h"

#include <QLineEdit>

namespace vordex::gui {

ProfileNameAnswer askProfileName(ProfileNameDialog& dialog, const RunModal& run)
{
    // The dialog is reused, so the name typed last time must go.
    dialog.Edit1->clear();
    const bool ok = runAccepted(run, dialog);
    return {ok, dialog.Edit1->text().toStdString()};
}

TForm8::TForm8(QWidget* parent) : ProfileNameDialog("Form8", "Vordex - Új paraméterezés neve", parent) {}

TForm7::TForm7(QWidget* parent) : ProfileNameDialog("Form7", "Vordex - Uj DXF elválasztó", parent) {}

} // namespace vordex::gui
