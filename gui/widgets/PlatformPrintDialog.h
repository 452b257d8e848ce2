#pragma once
// The platform's print dialog over a printer: true to print.

class QPrinter;
class QWidget;

namespace vordex::gui {

bool platformPrintDialog(QPrinter& printer, QWidget* parent);

} // namespace vordex::gui
