#pragma once
// The one-line calculator under the editors: paste-into-source button, angle
// unit, normal form, the expression, the number of decimals, the result and
// the paste-into-NC button.
//
// Every change of the expression or of a setting evaluates at once; Enter
// turns the result into the next expression and keeps the old one in the
// drop-down history; Esc empties the line. The bar knows nothing of the main
// window:
//  - messageChanged() carries the evaluator's message after each evaluation
//    (empty on success and for an unfinished expression), for the status bar;
//  - the paste buttons write into the two editors given to setPasteTargets();
//    whether they are enabled is the owner's decision, they start disabled;
//  - applyStartOptions() takes the calculator options of the command line.

#include "core/calc/Szamologep.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace vordex::gui {

class CodeEditor;

class CalculatorBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 25;

    explicit CalculatorBar(QWidget* parent = nullptr);

    // The start-up choices: decimals 0..9, degrees or radians, normal form.
    // Sets the controls and the evaluator alike, then evaluates the line.
    void applyStartOptions(int decimals, bool degrees, bool normalForm);

    // The editors `Forrasba` and `NCbe` paste into; either may be null. The
    // bar does not own them.
    void setPasteTargets(CodeEditor* forras, CodeEditor* ncKod);

    // Puts `text` at the caret of `editor`, in place of the selection as any
    // paste does, selects the inserted text and gives the editor the focus.
    // The edit goes through the editor's document like typing, so its change
    // notification fires and it is undone in one step. An empty text (after
    // an error) inserts nothing and leaves the document and its selection
    // unchanged.
    static void insertAtCaret(CodeEditor* editor, const QString& text);

    // The message of the last evaluation.
    const QString& message() const { return message_; }

    QToolButton* Forrasba;
    QWidget* Degrad;
    QRadioButton* Deg;
    QRadioButton* RAD;
    QCheckBox* Normalalak;
    QComboBox* Szamolando;
    QComboBox* TizedesekSzama;
    QLineEdit* Eredmeny;
    QToolButton* NCbe;

signals:
    void messageChanged(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SzamolandoChange();
    // True when the key is consumed.
    bool SzamolandoKeyPress(QKeyEvent* event);
    void TizedesekSzamaChange(int index);
    void DegClick();
    void RADClick();
    void NormalalakClick();
    void ForrasbaClick();
    void NCbeClick();

    void takeResult();

    Szamologep szamologep_;
    QString message_;
    QPointer<CodeEditor> forras_;
    QPointer<CodeEditor> ncKod_;
};

} // namespace vordex::gui
