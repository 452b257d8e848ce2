#pragma once
// The DXF-separator profile dialog: the profiles of Seq.ini by name and, for
// the one selected, the drawing layout, the three separator texts and the
// rounding. A view over SeparatorProfileEditor, which writes every change at
// once.

#include "core/codegen/SeparatorProfileEditor.h"
#include "gui/codegen/TPar.h"

#include <QDialog>

#include <filesystem>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vordex::gui {

class TForm7;

class TDXFElv : public QDialog {
    Q_OBJECT
public:
    TDXFElv(std::filesystem::path seqIni, ProfileDialogEnvironment env, QWidget* parent = nullptr);

    SeparatorProfileEditor& editor() { return editor_; }

    QComboBox* SEQ = nullptr;
    QComboBox* KerekitesValaszto = nullptr;
    QGroupBox* DXFVerzio = nullptr;
    QRadioButton* RBDXFverR13 = nullptr;
    QRadioButton* RBDXFVer2012 = nullptr;
    QLineEdit* SectionValaszto = nullptr;
    QLineEdit* PolyLineValaszto = nullptr;
    QLineEdit* PontValaszto = nullptr;
    QAction* AUj = nullptr;
    QAction* ATorol = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    TForm7* Form7 = nullptr;

    // The controls as the editor has them; the rounding box only after a
    // profile was loaded, so typing in it is left alone.
    void refresh(bool loaded);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();

    ProfileDialogEnvironment env_;
    SeparatorProfileEditor editor_;
};

} // namespace vordex::gui
