#pragma once
// The code-generation profile dialog: the profiles of Codes.ini by name and
// the fourteen settings of the one selected. A view over CodeProfileEditor:
// every choice goes to the editor, which writes it at once.

#include "core/codegen/CodeProfileEditor.h"
#include "gui/widgets/ModalRun.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QPushButton;

namespace vordex::gui {

class ProfileNameDialog;
class TForm8;

// What a profile dialog needs of the main window.
struct ProfileDialogEnvironment {
    Dialogs* dialogs = nullptr;
    // Where the selected position is kept between openings.
    int* remembered = nullptr;
    // False: the file could not be read at start-up and stays as it is.
    bool mayWrite = true;
    // How the name dialog is shown modally.
    RunModal runModal;
};

class TPar : public QDialog {
    Q_OBJECT
public:
    TPar(ProfileFiles files, ProfileDialogEnvironment env, QWidget* parent = nullptr);

    CodeProfileEditor& editor() { return editor_; }
    QComboBox* box(CodeBox which) const { return boxes_[static_cast<std::size_t>(which)]; }

    QComboBox* Nevek = nullptr;
    QAction* AUj = nullptr;
    QAction* ATorol = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    TForm8* Form8 = nullptr;

    // The controls as the editor has them.
    void refresh();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();

    ProfileDialogEnvironment env_;
    CodeProfileEditor editor_;
    std::array<QComboBox*, kCodeBoxes> boxes_{};
};

} // namespace vordex::gui
