/*
 * Carries one document through its life: new, open, save, save under another name, print and
 * close, keeping the editor, the model, the file name label and the saved/modified mark in
 * agreement. Steps that would discard the text first pass through NincsMentveE(), which may save
 * it by way of Ment(). Loading and saving do their file work in the background under a busy box,
 * while the model remembers the encoding between them. ValtoztatvaTorlese() ends a successful load
 * or save by making the current text the save point, against which Change() compares later edits.
 * Dialogs, the current directory and notifications come from env_.
 */
#include "gui/editor/EditorDocument.h"

#include "gui/editor/BusyIndicator.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/editor/CodeEditor.h"
#include "gui/editor/DocumentPrinting.h"
#include "gui/editor/LoadPieces.h"
#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/PlatformPrintDialog.h"
#include "core/textio/FileFilter.h"
#include "core/nctext/Tagolas.h"
#include "core/textio/Cp1250.h"
#include "core/textio/DocumentFile.h"
#include "core/platform/FileIo.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <Qsci/qsciprinter.h>

namespace vordex::gui {
namespace {

const QString kMentve = QStringLiteral("Mentve");
const QString kModositva = QStringLiteral("Módosítva");

std::string quoted(const QString& name) { return "\"" + name.toStdString() + "\""; }

} // namespace

EditorDocument::EditorDocument(DocumentModel& model, CodeEditor* editor, ClickLabel* fileLabel, QLabel* stateLabel,
                               DocumentTexts texts, DocumentEnvironment environment, QObject* parent)
    : QObject(parent), model_(model), editor_(editor), fileLabel_(fileLabel), stateLabel_(stateLabel),
      texts_(std::move(texts)), env_(std::move(environment))
{
    // A caller may bring its own print dialog. Nyomtat() calls whatever is here without testing
    // it, so an empty one is filled in now.
    if (!env_.printDialog)
        env_.printDialog = platformPrintDialog;
}

void EditorDocument::error(const std::string& text)
{
    env_.dialogs->show({Title, text, DialogIcon::Warning, DialogButtons::Ok});
}

void EditorDocument::setStateText(const QString& text, const QColor& color)
{
    QPalette palette = stateLabel_->palette();
    palette.setColor(QPalette::WindowText, color);
    stateLabel_->setPalette(palette);
    stateLabel_->setText(text);
}

void EditorDocument::showMark()
{
    switch (model_.mark()) {
    case SaveMark::None:
        setStateText(QString(), Qt::blue);
        break;
    case SaveMark::Modified:
        setStateText(kModositva, Qt::red);
        break;
    case SaveMark::Saved:
        setStateText(kMentve, Qt::blue);
        break;
    }
}

// The model, the label and the listener are told together and in this order, so fileNameChanged
// finds the new name already in the model.
void EditorDocument::setFileName(const QString& name)
{
    model_.rename(name.toStdString());
    fileLabel_->setText(name);
    if (env_.fileNameChanged)
        env_.fileNameChanged();
}

// The directory lives outside this object and is reached through a pointer; the file dialogs
// opened later start from the value stored here.
void EditorDocument::chooseDirectory(const QString& fileName)
{
    *env_.directory = directoryOf(fileName.toStdString());
    if (env_.directoryChosen)
        env_.directoryChosen(*env_.directory);
}

// A name that has an extension stays as typed; otherwise the default one is appended as it is, so
// it has to bring its own dot.
QString EditorDocument::withDefaultExtension(const QString& fileName) const
{
    return hasExtension(fileName.toStdString()) ? fileName : fileName + texts_.defaultExtension;
}

// Reacts to an edit of the text. While the shared suppressChanges flag is set, edits count for
// nothing: neither the model nor the mark moves.
void EditorDocument::Change()
{
    if (*env_.suppressChanges)
        return;
    // Undo and redo can bring the saved text back.
    if (model_.open() && savePoint_.reached(*editor_))
        model_.backAtSavePoint();
    else
        model_.edited();
    showMark();
    env_.stateChanged();
}

// Declares the text now in the editor to be the saved one. It must run after the text has reached
// its final form, because the save point is taken from the editor as it stands.
void EditorDocument::ValtoztatvaTorlese()
{
    model_.saved();
    savePoint_.set(*editor_);
    showMark();
    env_.stateChanged();
}

// True means the caller must stop, as there are still unsaved changes. Answering No clears the
// changed flag first, so the result is false and the caller may go on to discard the text.
bool EditorDocument::NincsMentveE()
{
    if (askToSave() == UnsavedAnswer::GiveUp)
        model_.setChanged(false);
    return model_.changed();
}

EditorDocument::UnsavedAnswer EditorDocument::askToSave()
{
    if (!model_.changed())
        return UnsavedAnswer::NothingToSave;
    switch (env_.dialogs->show({Title, texts_.unsavedQuestion, DialogIcon::Warning, DialogButtons::YesNoCancel})) {
    case DialogAnswer::Yes:
        // A save that fails or is cancelled counts as Keep, so the text is not thrown away after
        // the user asked to save it.
        return Ment() ? UnsavedAnswer::Saved : UnsavedAnswer::Keep;
    case DialogAnswer::No:
        return UnsavedAnswer::GiveUp;
    // Cancel, like any answer other than Yes or No, keeps the document as it is.
    default:
        return UnsavedAnswer::Keep;
    }
}

// The editor is filled while disabled and given back to the user when the
// document is open.
void EditorDocument::showOpen()
{
    // Enabling comes before setFocus(), as a disabled widget does not take the keyboard focus.
    editor_->setEnabled(model_.open());
    env_.stateChanged();
    if (model_.open())
        editor_->setFocus();
}

void EditorDocument::Uj()
{
    if (NincsMentveE())
        return;
    editor_->setEnabled(false);
    editor_->clear();
    if (!texts_.newDocumentText.isEmpty()) {
        editor_->setPlainText(texts_.newDocumentText);
        // The length is counted in whole code points, not in QString's UTF-16 units, where a
        // character outside the basic plane would count twice. With 10 characters and a selection
        // length of 3 the call is selectRange(10, 7), covering the last three.
        const int end = int(texts_.newDocumentText.toStdU32String().size());
        editor_->selectRange(end, end - texts_.newSelectionLength);
    }
    model_.startNew();
    // Taken only after the starting text is in place, so undoing back to that text counts as
    // unchanged.
    savePoint_.set(*editor_);
    showOpen();
    setFileName(texts_.untitled);
    showMark();
    env_.stateChanged();
}

void EditorDocument::Megnyit()
{
    const bool stillChanged = NincsMentveE();
    FileDialogRequest request{texts_.openCaption, QString::fromStdString(*env_.directory), fileName(),
                              *env_.openFilter};
    if (stillChanged)
        return;
    std::optional<QString> chosen = env_.fileDialogs->open(env_.window, request);
    if (!chosen)
        return;
    openChosen(*chosen);
}

EditorDocument::OpenResult EditorDocument::openFile(const QString& fileName)
{
    if (NincsMentveE())
        return OpenResult::Cancelled;
    return openChosen(fileName);
}

// Shared by the dialog and openFile(), both of which have already dealt with unsaved changes. A
// missing file is reported before load() runs, so the text in the editor and the current directory
// stay as they were.
EditorDocument::OpenResult EditorDocument::openChosen(const QString& fileName)
{
    if (!QFileInfo::exists(fileName)) {
        error("A " + quoted(fileName) + texts_.kind + " nem létezik!");
        return OpenResult::Missing;
    }
    chooseDirectory(fileName);
    return load(fileName) ? OpenResult::Opened : OpenResult::Failed;
}

// Replaces the document with the file's contents. The former text is cleared before reading
// starts, so a failure ends in noDocument() and not in the earlier document. Callers must have
// asked about unsaved changes.
bool EditorDocument::load(const QString& fileName)
{
    model_.loading(fileName.toStdString());
    editor_->setEnabled(false);
    editor_->clear();
    setFileName(fileName);

    BusyIndicator busy(env_.window, "Megnyitás: " + QFileInfo(fileName).fileName());
    DocumentFileError failure;
    TextEncoding encoding = TextEncoding::Ansi;
    bool read = false;
    // The file is read and decoded on a thread of its own while this one
    // puts the pieces read so far into the editor.
    LoadPieces pieces;
    // At least 1, so that an empty file does not make the progress a division by zero. The size is
    // that of the file on disk while loaded counts the decoded text, so the ratio is an estimate.
    const double size = double(std::max<qint64>(1, QFileInfo(fileName).size()));
    std::size_t loaded = 0;
    editor_->beginLoad(std::size_t(size));
    // The first function writes read, encoding and failure, which are locals of this method, and
    // they are used below without a lock: this relies on the call returning only when that work is
    // over.
    busy.runInBackground(
        [&] {
            read = readDocumentLines(
                pathFromUtf8(fileName.toStdString()),
                [&](std::string_view line, TextEncoding) { return pieces.addLine(line); }, &encoding, &failure);
            // Called whether or not the reading succeeded, so the side taking the pieces learns in
            // both cases that no more will come.
            pieces.finish();
        },
        [&] {
            for (std::string piece; pieces.take(piece);) {
                editor_->appendLoaded(piece);
                loaded += piece.size();
            }
            busy.progress(double(loaded) / size);
        });
    // The longest line is known only once all lines have gone through pieces, so it is handed over
    // at the end.
    editor_->endLoad(pieces.longestLine());
    if (!read) {
        // A decoding failure's reason is the first half of a sentence, which is completed here;
        // other reasons stand by themselves.
        const std::string reason = failure.decoding ? failure.reason + ", ezért nem nyitható meg." : failure.reason;
        // Nothing of the file is in the editor, so nothing may be saved over it.
        noDocument();
        error("Hiba a(z) " + fileName.toStdString() + " állomány megnyitásánál:\n" + reason);
        return false;
    }
    // Colours by the rules of the control the program is for, told as F8 tells it.
    if (editor_->language() == CodeEditor::Language::Nc)
        editor_->setNcDialect(SiemensProgram(fileName.toStdString(), editor_->utf8()) ? NcDialect::Siemens
                                                                                      : NcDialect::Iso);
    // The encoding found while reading is kept in the model, and write() saves in it again.
    model_.loaded(encoding);
    showOpen();
    ValtoztatvaTorlese();
    // Whichever way it came (a dialog, the command line, the processor),
    // a program in the editor is a recent file.
    if (env_.fileUsed)
        env_.fileUsed(fileName.toStdString());
    return true;
}

// Writes the text under the given name and reports a failure itself. It leaves the document's
// name, mark and save point alone; callers update those only after it returns true.
bool EditorDocument::write(const QString& fileName)
{
    // Settled before the background work starts, as that encodes with whatever the model then
    // holds. For example, ő exists in Windows-1250 and raises no question, while Ω does not. Yes
    // switches the document to UTF-8 for later saves too; No leaves it ANSI.
    if (model_.encoding() == TextEncoding::Ansi && !isRepresentableInCp1250(editor_->utf8())) {
        DialogAnswer answer = env_.dialogs->show(
            {Title,
             "A program olyan karaktert tartalmaz, amely az ANSI (Windows-1250) kódlapon nem írható le.\n"
             "Mentsem UTF-8 kódolással? (Nem: a karakterek helyére \"?\" kerül.)",
             DialogIcon::Warning, DialogButtons::YesNoCancel});
        if (answer == DialogAnswer::Cancel)
            return false;
        if (answer == DialogAnswer::Yes)
            model_.setEncoding(TextEncoding::Utf8);
    }
    std::string reason;
    bool existed = false;
    bool written = false;
    BusyIndicator busy(env_.window, "Mentés: " + QFileInfo(fileName).fileName());
    // The encoding reads the editor's buffer itself: nothing changes it
    // meanwhile, as user input waits.
    const std::string_view text = editor_->utf8();
    busy.runInBackground([&] {
        const std::string bytes = encodeDocument(text, model_.encoding());
        written = writeFileAtomically(pathFromUtf8(fileName.toStdString()), bytes, &reason, &existed);
    });
    if (!written) {
        error("Hiba a(z) " + fileName.toStdString() + " állomány mentésénél:\n" + reason
              + (existed ? "\nA korábbi állomány változatlan maradt." : ""));
        return false;
    }
    return true;
}

bool EditorDocument::Ment()
{
    // Remembered now, because setFileName() below gives the document a name and isUntitled() would
    // no longer tell that this was its first save.
    const bool naming = isUntitled();
    if (naming) {
        FileDialogRequest request{texts_.saveCaption, QString::fromStdString(*env_.directory), QString(),
                                  *env_.saveFilter};
        std::optional<QString> chosen = env_.fileDialogs->save(env_.window, request);
        if (!chosen)
            return false;
        chooseDirectory(*chosen);
        // The name is set before writing, as write() is given fileName(); MentMaskent() instead
        // takes the new name only after the write has succeeded.
        setFileName(withDefaultExtension(*chosen));
        env_.stateChanged();
    }
    if (isUntitled() || !write(fileName()))
        return false;
    ValtoztatvaTorlese();
    // A document that already had a name was reported when it was loaded or first saved under it,
    // so only a new name is passed on.
    if (naming && env_.fileUsed)
        env_.fileUsed(fileName().toStdString());
    return true;
}

void EditorDocument::MentMaskent()
{
    FileDialogRequest request{texts_.saveCaption, QString::fromStdString(*env_.directory), fileName(),
                              *env_.saveFilter};
    std::optional<QString> chosen = env_.fileDialogs->save(env_.window, request);
    if (!chosen)
        return;
    chooseDirectory(*chosen);
    const QString name = withDefaultExtension(*chosen);
    if (env_.fileNameChanged)
        env_.fileNameChanged();
    // Checked on the completed name: the dialog saw only what was typed, and adding the default
    // extension may lead to a different file that exists.
    if (QFileInfo::exists(name)) {
        DialogAnswer answer = env_.dialogs->show({Title, "A " + quoted(name) + texts_.kind + " már létezik!" + " Felülírja?",
                                                  DialogIcon::Warning, DialogButtons::YesNo});
        if (answer != DialogAnswer::Yes)
            return;
    }
    if (!write(name))
        return;
    // Reached only when the new file is written, so a refusal or a failed write leaves the
    // document modified and under its old name.
    ValtoztatvaTorlese();
    setFileName(name);
    env_.stateChanged();
    if (env_.fileUsed)
        env_.fileUsed(name.toStdString());
}

// The common end of closing and of a failed load. It asks nothing, so unsaved changes must have
// been dealt with before the call.
void EditorDocument::noDocument()
{
    editor_->setEnabled(false);
    editor_->clear();
    model_.close();
    showMark();
    setFileName(texts_.untitled);
    env_.stateChanged();
}

void EditorDocument::Bezar()
{
    if (NincsMentveE())
        return;
    noDocument();
}

void EditorDocument::Nyomtat(bool printerAvailable)
{
    QsciPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fileName());
    if (!printerAvailable) {
        // No printer to print on: a PDF file instead, where the program
        // would otherwise print nothing.
        std::optional<QString> pdf = choosePdfFile();
        if (!pdf)
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdf);
    } else if (!env_.printDialog(printer, env_.window)) {
        return;
    }
    // A large program is a lot of paper: asked first.
    const int pages = estimatedPages(*editor_, printer);
    if (pages > kAskAbovePages) {
        const std::string where = printer.outputFileName().isEmpty() ? "A nyomtatás" : "A PDF állomány";
        if (env_.dialogs->show({Title,
                                where + " körülbelül " + std::to_string(pages) + " oldal lesz.\nKinyomtatja?",
                                DialogIcon::Warning, DialogButtons::YesNo})
            != DialogAnswer::Yes)
            return;
    }
    const PrintOutcome outcome =
        printDocument(*editor_, printer, env_.window,
                      QStringLiteral("Nyomtatás: %1, %2 oldal").arg(QFileInfo(fileName()).fileName()).arg(pages));
    // A cancelled job gets no message, as the user stopped it. The name shown is the one asked
    // for: printDocument() draws a PDF under a temporary name but puts the original back before
    // returning.
    if (outcome.result == PrintResult::Failed)
        error("A nyomtatás nem sikerült" + (printer.outputFileName().isEmpty()
                                                  ? std::string(".")
                                                  : ": a(z) " + printer.outputFileName().toStdString()
                                                        + " állomány nem írható."));
}

std::optional<QString> EditorDocument::choosePdfFile()
{
    // Only the last extension is dropped: a program PART.1.nc is offered as PART.1.pdf.
    const QString base = QFileInfo(fileName()).completeBaseName();
    FileDialogRequest request{QStringLiteral("Nyomtatás PDF állományba"), QString::fromStdString(*env_.directory),
                              base + QStringLiteral(".pdf"), QStringLiteral("PDF állomány (*.pdf)|*.pdf")};
    std::optional<QString> chosen = env_.fileDialogs->save(env_.window, request);
    // The test ignores case, so LIST.PDF stays as it is while list.txt becomes list.txt.pdf. It
    // precedes the check for an existing file, which must look at the final name.
    if (chosen && !chosen->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        *chosen += QStringLiteral(".pdf");
    // As Ment másként, an existing file is replaced only when the user says so.
    if (chosen && QFileInfo::exists(*chosen)
        && env_.dialogs->show({Title, "A " + quoted(*chosen) + " állomány már létezik! Felülírja?",
                               DialogIcon::Warning, DialogButtons::YesNo})
               != DialogAnswer::Yes)
        return std::nullopt;
    return chosen;
}

void EditorDocument::FilenevMouseEnter() { fileLabel_->setToolTip(fileName()); }

// Sets the label directly and not through setFileName(), so neither fileNameChanged nor
// stateChanged is called at this point.
void EditorDocument::showInitialState()
{
    model_.close();
    editor_->setEnabled(false);
    showMark();
    fileLabel_->setText(fileName());
}

void EditorDocument::FilenevClick()
{
    if (isUntitled())
        return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QString::fromStdString(directoryOf(model_.fileName())));
    // The message shows what is read back from the clipboard, so the user sees what it really
    // holds.
    env_.dialogs->show({"Vordex", texts_.clipboardMessage + "\n" + clipboard->text().toStdString(),
                        DialogIcon::Information, DialogButtons::Ok});
}

} // namespace vordex::gui
