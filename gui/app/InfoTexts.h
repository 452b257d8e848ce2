#pragma once
// The fixed texts of the information windows, as HTML.

#include <QString>

namespace vordex::gui {

QString startParametersText();
QString changeLogText();
QString aboutText();

} // namespace vordex::gui
