// The main window's commands on the two documents: the document commands of
// each side, the File menu that acts on the focused editor, search, the text
// tools and the processing of the source.

#include "gui/app/TForm1.h"

#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/InfoDialog.h"
#include "gui/editor/EditorDocument.h"
#include "gui/editor/CodeEditor.h"
#include "gui/editor/EditorRewrite.h"
#include "gui/editor/Kereses.h"
#include "gui/app/TForm2.h"
#include "gui/editor/TKerAbl.h"
#include "core/nctext/Tagolas.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <QInputDialog>

#include <array>

namespace vordex::gui {

// The window's own commands. The features register theirs when they are
// made: processing, the port setups and transfers, the profiles, the tool
// window.
void TForm1::registerCommands()
{
    auto add = [this](CommandId id, auto method) { handlers_.add(id, [this, method] { (this->*method)(); }); };
    add(CommandId::Betutipus, &TForm1::BetutipusClick);
    add(CommandId::NyomtatoBeallit, &TForm1::NyomtatoBeallitClick);
    add(CommandId::APanelKiBe, &TForm1::APanelKiBeExecute);
    handlers_.add(CommandId::Kilep, [this] { close(); });
    handlers_.add(CommandId::Paramterek1, [this] { runModal(services_.runModal, *startParametersWindow_); });
    handlers_.add(CommandId::Fejleszts1, [this] { runModal(services_.runModal, *changeLogWindow_); });
    handlers_.add(CommandId::Nevjegy, [this] { runModal(services_.runModal, *aboutBox_); });

    // Each side's own document commands: Új, Megnyit, Ment, Ment másként,
    // Bezár, Nyomtat (the documents are made after this).
    auto documentCommands = [this](EditorDocument* TForm1::*side, std::array<CommandId, 6> ids) {
        auto doc = [this, side] { return this->*side; };
        handlers_.add(ids[0], [doc] { doc()->Uj(); });
        handlers_.add(ids[1], [doc] { doc()->Megnyit(); });
        handlers_.add(ids[2], [doc] { doc()->Ment(); });
        handlers_.add(ids[3], [doc] { doc()->MentMaskent(); });
        handlers_.add(ids[4], [doc] { doc()->Bezar(); });
        handlers_.add(ids[5], [this, doc] { doc()->Nyomtat(printerFound_); });
    };
    documentCommands(&TForm1::forrasDoc_, {CommandId::AForrasUj, CommandId::AForrasMegnyit, CommandId::AForrasMent,
                                           CommandId::AForrasMentMaskent, CommandId::AForrasBezar,
                                           CommandId::AForrasNyomtat});
    documentCommands(&TForm1::ncKodDoc_, {CommandId::ANCKodUj, CommandId::ANCKodMegnyit, CommandId::ANCKodMent,
                                          CommandId::ANCKodMentMaskent, CommandId::ANCKodBezar,
                                          CommandId::ANCKodNyomtat});

    handlers_.add(CommandId::AFileUj,
                  [this] { runOnChosenSide(QStringLiteral("Vordex - Új állomány"), &EditorDocument::Uj); });
    handlers_.add(CommandId::AFileMegnyit,
                  [this] { runOnChosenSide(QStringLiteral("Vordex - Megnyit"), &EditorDocument::Megnyit); });
    add(CommandId::AFileMent, &TForm1::AFileMentExecute);
    handlers_.add(CommandId::AFileMentMaskent,
                  [this] { runOnFocused(CommandId::AFileMentMaskent, &EditorDocument::MentMaskent); });
    handlers_.add(CommandId::AFileBezar, [this] { runOnFocused(CommandId::AFileBezar, &EditorDocument::Bezar); });
    handlers_.add(CommandId::AFileNyomtat, [this] {
        runOnFocused(CommandId::AFileNyomtat, [this](EditorDocument& doc) { doc.Nyomtat(printerFound_); });
    });
    add(CommandId::AKeres, &TForm1::AKeresExecute);
    add(CommandId::AUjraKeres, &TForm1::AUjraKeresExecute);
    add(CommandId::ASorraUgras, &TForm1::ASorraUgrasExecute);
    add(CommandId::ASzinezes, &TForm1::ASzinezesExecute);
    add(CommandId::ATagol, &TForm1::ATagolExecute);
    add(CommandId::ANagybetu, &TForm1::ANagybetuExecute);
    add(CommandId::AForrasCodeStringAtir, &TForm1::AForrasCodeStringAtirExecute);
}

// Compares the application's focus widget with the two editors by identity. Focus on another
// widget, in a dialog or nowhere gives null, so a caller must test the result before using it.
EditorDocument* TForm1::focusedDocument() const
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == Forras)
        return forrasDoc_;
    if (focus == NCKod)
        return ncKodDoc_;
    return nullptr;
}

void TForm1::runOnChosenSide(const QString& caption, void (EditorDocument::*command)())
{
    if (forrasModel_.open() && ncKodModel_.open()) {
        if (EditorDocument* doc = focusedDocument())
            (doc->*command)();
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
        ((*source ? forrasDoc_ : ncKodDoc_)->*command)();
}

// The File items act on the focused editor's document, and only when that
// document's own command is enabled.
void TForm1::runOnFocused(CommandId id, const std::function<void(EditorDocument&)>& command)
{
    FilemenuClick();
    if (EditorDocument* doc = focusedDocument(); doc && action(id)->isEnabled())
        command(*doc);
}

// Ment of an untitled document asks for its name as Ment másként does.
void TForm1::AFileMentExecute()
{
    runOnFocused(CommandId::AFileMent, [](EditorDocument& doc) {
        if (doc.isUntitled())
            doc.MentMaskent();
        else
            doc.Ment();
    });
}

// ---------------------------------------------------------------------------
// Search

bool TForm1::showSearchDialog()
{
    return runAccepted(services_.runModal, *kerAbl_);
}

// Hol is fixed by the caller before the dialog opens, so the search goes to that editor even if
// the dialog moves the focus.
void TForm1::KeresAblakbol(CodeEditor* Hol)
{
    // Accepting with an empty field searches nothing. The text and the options are read after the
    // dialog has closed, so they are the ones just entered.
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
    // Starts as true because a repeat with a remembered text shows no dialog and must still go on.
    bool accepted = true;
    // The dialog appears only when there is no earlier text to repeat. That happens even without a
    // focused editor; the entered text then stays in Edit1 for a later search.
    if (kerAbl_->Edit1->text().isEmpty())
        accepted = showSearchDialog();
    // The text is tested again because the dialog can be accepted with its field still empty.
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
    // Stays empty when the question is cancelled, and the caret then does not move.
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
    // Copies the action's checked state to both editors instead of toggling each one, so the two
    // cannot drift apart.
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
    // Unlike the two tools above, this one rewrites the source editor, so it is the source
    // document that must be open.
    if (forrasModel_.open())
        rewriteEditorText(Forras, QStringLiteral("$ -> ^ csere…"), [](std::string_view text) {
            std::string replaced(text);
            DollarCsere(replaced);
            return replaced;
        });
}

} // namespace vordex::gui
