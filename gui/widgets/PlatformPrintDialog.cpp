/*
 * Lets the user adjust the given printer in Qt's dialog and reports acceptance.
 */
#include "gui/widgets/PlatformPrintDialog.h"

#include <QPrintDialog>

namespace vordex::gui {

bool platformPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vordex::gui
