#pragma once
// What both profile dialogs have around their list of names: the commands
// AUj ("Új") and ATorol ("Töröl") with the buttons that run them, and OK and
// "Mégse", which only close the dialog, since every change is written when
// it is made.

class QAction;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace vordex::gui {

struct ProfileButtons {
    QAction* AUj = nullptr;
    QAction* ATorol = nullptr;
    QPushButton* Button1 = nullptr;  // Új
    QPushButton* Button2 = nullptr;  // Töröl
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Mégse
    QHBoxLayout* listRow = nullptr;   // the list, then Új and Töröl
    QHBoxLayout* closeRow = nullptr;  // OK and Mégse at the right
};

ProfileButtons createProfileButtons(QDialog& dialog, QWidget* list);

} // namespace vordex::gui
