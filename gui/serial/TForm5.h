#pragma once
// The name entry of a new port setup: one field that takes no spaces, so a
// setup name never holds one.

#include "gui/widgets/NameDialog.h"

namespace vordex::gui {

class TForm5 : public NameDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};

} // namespace vordex::gui
