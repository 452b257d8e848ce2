/*
 * Runs a name dialog and returns the answer with the typed text.
 */
#include "gui/codegen/ProfileNameDialog.h"

#include <QLineEdit>

namespace vordex::gui {

ProfileNameAnswer askProfileName(ProfileNameDialog& dialog, const std::function<bool(ProfileNameDialog&)>& run)
{
    // The dialog object is reused, so the previous name would still be there.
    dialog.Edit1->clear();
    const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
    // The text is returned after a cancel too.
    return {ok, dialog.Edit1->text().toStdString()};
}

TForm8::TForm8(QWidget* parent) : ProfileNameDialog("Form8", "Vordex - Új paraméterezés neve", parent) {}

TForm7::TForm7(QWidget* parent) : ProfileNameDialog("Form7", "Vordex - Uj DXF elválasztó", parent) {}

} // namespace vordex::gui
