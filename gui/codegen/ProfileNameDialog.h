#pragma once
// The name of a new profile: one edit box, OK and "Mégse". TForm8 asks for a
// code-generation profile's name, TForm7 for a DXF-separator profile's.

#include "core/codegen/ProfileList.h"

#include "gui/widgets/ModalRun.h"
#include "gui/widgets/NameDialog.h"

namespace vordex::gui {

class ProfileNameDialog : public NameDialog {
    Q_OBJECT
public:
    ProfileNameDialog(const char* objectName, const char* caption, QWidget* parent)
        : NameDialog(objectName, caption, 1514, parent)
    {
    }
};

class TForm8 : public ProfileNameDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
};

class TForm7 : public ProfileNameDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};

// Shows the name dialog modally with an empty edit box.
ProfileNameAnswer askProfileName(ProfileNameDialog& dialog, const RunModal& run);

} // namespace vordex::gui
