#pragma once
// One of the two documents of the main window: the source program in
// `Forras` or the NC program in `NCKod`. New, open, save, save under a new
// name, close and print; the change tracking with its state label; the
// question before unsaved work is lost; the file-name label below the editor.
//
// The two sides differ only in their texts and in what the window does
// around them (the NC side remembers its folder per machine), so one class
// serves both. The document's state lives in its core model; this class does
// the widget side and makes the editor and the labels show that state. Which
// commands are enabled follows from the models and is decided by the window
// in one place.

#include "gui/editor/EditorSavePoint.h"
#include "core/app/DocumentModel.h"
#include "core/textio/DocumentCodec.h"
#include "core/platform/Dialogs.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPrinter;
class QWidget;

namespace vordex::gui {

class ClickLabel;
class CodeEditor;
class FileDialogs;

struct DocumentTexts {
    QString untitled;              // "Névtelen.vds"
    QString defaultExtension;      // ".vds"
    QString newDocumentText;       // what "new" puts into the editor
    int newSelectionLength = 0;    // characters selected at its end
    std::string kind;              // " forrásállomány" / " CNC program" in messages
    std::string unsavedQuestion;   // "A forrásállomány nincs elmentve! Elmenti?"
    std::string clipboardMessage;  // "A vágólapra másolva a Forrás könytára:"
    QString openCaption;
    QString saveCaption;
};

struct DocumentEnvironment {
    QWidget* window = nullptr;
    Dialogs* dialogs = nullptr;
    FileDialogs* fileDialogs = nullptr;
    std::string* directory = nullptr;       // ForrasDir / NCKodDir
    const QString* openFilter = nullptr;    // filters of the open and save dialogs
    const QString* saveFilter = nullptr;
    bool* suppressChanges = nullptr;        // MostNemIsValtozottARichEdit
    // Called after the side's folder was set from a file dialog.
    std::function<void(const std::string& directory)> directoryChosen;
    // Called whenever the state that enables commands may have changed.
    std::function<void()> stateChanged;
    // Called after the file name in the label changed.
    std::function<void()> fileNameChanged;
    // The print dialog: true to print. Default: the platform's print dialog.
    std::function<bool(QPrinter& printer, QWidget* parent)> printDialog;
    // Called after a file was loaded into the side (from the open dialog,
    // the command line or the processor) or the document was saved under a
    // name of the user's choosing (the recent files).
    std::function<void(const std::string& file)> fileUsed;
};

class EditorDocument : public QObject {
    Q_OBJECT
public:
    EditorDocument(DocumentModel& model, CodeEditor* editor, ClickLabel* fileLabel, QLabel* stateLabel,
                   DocumentTexts texts, DocumentEnvironment environment, QObject* parent = nullptr);

    static constexpr const char* Title = "Vordex - Figyelem!";

    const DocumentModel& model() const { return model_; }
    bool isOpen() const { return model_.open(); }
    bool isUntitled() const { return model_.untitled(); }
    bool isChanged() const { return model_.changed(); }
    // Loaded from a file or edited since "new".
    bool hasContent() const { return model_.hasContent(); }
    TextEncoding encoding() const { return model_.encoding(); }
    QString fileName() const { return QString::fromStdString(model_.fileName()); }
    CodeEditor* editor() const { return editor_; }

    // The unsaved question. True when the document still counts as changed
    // afterwards: the caller must not go on.
    bool NincsMentveE();
    // The unsaved question, with the answer left to the caller: a "Nem"
    // gives nothing up yet, so a later "Mégse" of the program's close
    // leaves the document as it was.
    enum class UnsavedAnswer { NothingToSave, Saved, GiveUp, Keep };
    UnsavedAnswer askToSave();
    void Uj();
    void Megnyit();
    enum class OpenResult { Opened, Cancelled, Missing, Failed };
    // Opens a file named elsewhere than in the open dialog (a recent file):
    // the unsaved question, then what Megnyit does with the dialog's choice.
    OpenResult openFile(const QString& fileName);
    // Saves, asking for a name when untitled. True when saved.
    bool Ment();
    void MentMaskent();
    void Bezar();
    // Prints through the print dialog; without a printer, offers a PDF file.
    // More pages than kAskAbovePages are asked about first; the busy box's
    // "Mégse" stops the job.
    static constexpr int kAskAbovePages = 300;
    void Nyomtat(bool printerAvailable);
    void Change();
    void ValtoztatvaTorlese();
    void FilenevClick();
    void FilenevMouseEnter();
    // The state when the window is first shown: no document, untitled, no
    // mark. The editor's text is left alone.
    void showInitialState();

    // Loads a file into the editor as the document (also for a program the
    // processor has just written). On failure the side holds no document.
    bool load(const QString& fileName);

private:
    OpenResult openChosen(const QString& fileName);
    bool write(const QString& fileName);
    std::optional<QString> choosePdfFile();
    QString withDefaultExtension(const QString& fileName) const;
    void chooseDirectory(const QString& fileName);
    void setFileName(const QString& name);
    void setStateText(const QString& text, const QColor& color);
    void showMark();
    void noDocument();
    // Enables the editor exactly while the model is open, after it was filled.
    void showOpen();
    void error(const std::string& text);

    DocumentModel& model_;
    CodeEditor* editor_;
    ClickLabel* fileLabel_;
    QLabel* stateLabel_;
    DocumentTexts texts_;
    DocumentEnvironment env_;
    EditorSavePoint savePoint_;
};

} // namespace vordex::gui
