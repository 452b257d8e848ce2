// The main window's commands on the two documents: the document commands of
// each side, the File menu that acts on the focused editor, search, the text
// tools and the processing of the source.

#include "gui/app/TForm1.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/editor/EditorDocument.h"
#include "gui/editor/CodeEditor.h"
#include "gui/editor/EditorRewrite.h"
#include "gui/editor/Kereses.h"
#include "gui/app/TForm2.h"
#include "gui/editor/TKerAbl.h"
#include "gui/codegen/ProcessCommand.h"
#include "core/nctext/Tagolas.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <QInputDialog>

namespace vordex::gui {

void TForm1::AForrasUjExecute() { forrasDoc_->Uj(); }
void TForm1::AForrasMegnyitExecute() { forrasDoc_->Megnyit(); }
void TForm1::AForrasMentExecute() { forrasDoc_->Ment(); }
void TForm1::AForrasMentMaskentExecute() { forrasDoc_->MentMaskent(); }
void TForm1::AForrasBezarExecute() { forrasDoc_->Bezar(); }
void TForm1::AForrasNyomtatExecute() { forrasDoc_->Nyomtat(printerFound_); }
void TForm1::ANCKodUjExecute() { ncKodDoc_->Uj(); }
void TForm1::ANCKodMegnyitExecute() { ncKodDoc_->Megnyit(); }
void TForm1::ANCKodMentExecute() { ncKodDoc_->Ment(); }
void TForm1::ANCKodMentMaskentExecute() { ncKodDoc_->MentMaskent(); }
void TForm1::ANCKodBezarExecute() { ncKodDoc_->Bezar(); }
void TForm1::ANCKodNyomtatExecute() { ncKodDoc_->Nyomtat(printerFound_); }

EditorDocument* TForm1::focusedDocument() const
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == Forras)
        return forrasDoc_;
    if (focus == NCKod)
        return ncKodDoc_;
    return nullptr;
}

void TForm1::runOnChosenSide(const QString& caption, void (TForm1::*forras)(), void (TForm1::*nc)())
{
    if (forrasModel_.open() && ncKodModel_.open()) {
        if (EditorDocument* doc = focusedDocument())
            (this->*(doc == forrasDoc_ ? forras : nc))();
        return;
    }
    std::optional<bool> source;
    if (services_.chooseSide) {
        source = services_.chooseSide(caption);
    } else {
        Form2_->setWindowTitle(caption);
        if (Form2_->exec() == QDialog::Accepted)
            source = Form2_->RadioButton1->isChecked();
    }
    if (source)
        (this->*(*source ? forras : nc))();
}

void TForm1::AFileUjExecute()
{
    runOnChosenSide(QStringLiteral("Vordex - Új állomány"), &TForm1::AForrasUjExecute, &TForm1::ANCKodUjExecute);
}

void TForm1::AFileMegnyitExecute()
{
    runOnChosenSide(QStringLiteral("Vordex - Megnyit"), &TForm1::AForrasMegnyitExecute,
                    &TForm1::ANCKodMegnyitExecute);
}

// The File items act on the focused editor's document, and only when that
// document's own command is enabled. Ment of an untitled document asks for
// its name as Ment másként does.
void TForm1::AFileMentExecute()
{
    FilemenuClick();
    if (EditorDocument* doc = focusedDocument(); doc && action(CommandId::AFileMent)->isEnabled()) {
        if (doc->isUntitled())
            doc->MentMaskent();
        else
            doc->Ment();
    }
}

void TForm1::AFileMentMaskentExecute()
{
    FilemenuClick();
    if (EditorDocument* doc = focusedDocument(); doc && action(CommandId::AFileMentMaskent)->isEnabled())
        doc->MentMaskent();
}

void TForm1::AFileBezarExecute()
{
    FilemenuClick();
    if (EditorDocument* doc = focusedDocument(); doc && action(CommandId::AFileBezar)->isEnabled())
        doc->Bezar();
}

void TForm1::AFileNyomtatExecute()
{
    FilemenuClick();
    if (EditorDocument* doc = focusedDocument(); doc && action(CommandId::AFileNyomtat)->isEnabled())
        doc->Nyomtat(printerFound_);
}

// ---------------------------------------------------------------------------
// Search

bool TForm1::showSearchDialog()
{
    return runAccepted(services_.runModal, *kerAbl_);
}

void TForm1::KeresAblakbol(CodeEditor* Hol)
{
    if (showSearchDialog() && !kerAbl_->Edit1->text().isEmpty())
        KeresRichEditben(Hol, kerAbl_->Edit1->text(), dialogs(), &MostNemIsValtozottARichEdit, kerAbl_->options());
}

void TForm1::AKeresExecute()
{
    if (EditorDocument* doc = focusedDocument())
        KeresAblakbol(doc->editor());
}

void TForm1::AUjraKeresExecute()
{
    // The focused editor is taken before a dialog can move the focus.
    EditorDocument* doc = focusedDocument();
    bool accepted = true;
    if (kerAbl_->Edit1->text().isEmpty())
        accepted = showSearchDialog();
    if (!accepted || kerAbl_->Edit1->text().isEmpty() || !doc)
        return;
    KeresRichEditben(doc->editor(), kerAbl_->Edit1->text(), dialogs(), &MostNemIsValtozottARichEdit,
                     kerAbl_->options());
}

void TForm1::ASorraUgrasExecute()
{
    EditorDocument* doc = focusedDocument();
    if (!doc)
        return;
    CodeEditor* editor = doc->editor();
    std::optional<int> line;
    if (services_.askLine) {
        line = services_.askLine(editor->caretLine(), editor->lineCount(), this);
    } else {
        bool ok = false;
        const int chosen = QInputDialog::getInt(this, QStringLiteral("Ugrás sorra"),
                                                QStringLiteral("Sor (1–%1):").arg(editor->lineCount()),
                                                editor->caretLine(), 1, editor->lineCount(), 1, &ok);
        if (ok)
            line = chosen;
    }
    if (line)
        editor->goToLine(*line);
}

void TForm1::ASzinezesExecute()
{
    const bool on = action(CommandId::ASzinezes)->isChecked();
    for (CodeEditor* editor : {Forras, NCKod})
        editor->setColouring(on);
}

// ---------------------------------------------------------------------------
// Text tools

void TForm1::ATagolExecute()
{
    if (!ncKodModel_.open())
        return;
    const std::string fileName = ncKodModel_.fileName();
    // A Siemens program is told by its name or its last line: decided once,
    // before the lines go through a piece at a time.
    const bool siemens = SiemensProgram(fileName, NCKod->utf8());
    rewriteEditorText(
        NCKod, QStringLiteral("Tagolás…"),
        [siemens](std::string_view lines) {
            if (!siemens)
                return SorokTagolasa(lines);
            std::string upper(lines);
            NagyBetu(upper);
            return upper;
        },
        // The caret stays in its word, however the spaces around it change.
        siemens ? std::function<std::size_t(std::string_view, std::size_t)>() : placeAfterSpacing);
}

void TForm1::ANagybetuExecute()
{
    if (ncKodModel_.open())
        rewriteEditorText(NCKod, QStringLiteral("Nagybetűsítés…"), [](std::string_view text) {
            std::string upper(text);
            NagyBetu(upper);
            return upper;
        });
}

void TForm1::AForrasCodeStringAtirExecute()
{
    if (forrasModel_.open())
        rewriteEditorText(Forras, QStringLiteral("$ -> ^ csere…"), [](std::string_view text) {
            std::string replaced(text);
            DollarCsere(replaced);
            return replaced;
        });
}

// ---------------------------------------------------------------------------
// Source processing

void TForm1::AFeldolgozExecute() { processCommand_->execute(); }

} // namespace vordex::gui
