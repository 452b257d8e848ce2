#pragma once
// The main window: the control panel, the source editor `Forras` and the NC
// editor `NCKod` side by side, the file-name bar, the calculator bar and the
// status bar; every command of the program as an action; the start-up
// sequence, the layout on resize and the small commands of the window itself
// (font, printer set-up, panel toggle, exit, information windows, help).

#include "gui/app/CommandActions.h"
#include "gui/widgets/CommandHandlers.h"
#include "gui/widgets/WindowContext.h"
#include "core/app/AppState.h"
#include "core/app/CommandLine.h"
#include "core/app/DirectoryLookup.h"
#include "core/app/DocumentModel.h"
#include "core/app/MainLayout.h"
#include "core/codegen/Profiles.h"
#include "core/settings/Registry.h"
#include "core/settings/Beallitasok.h"
#include "core/serial/TRS232.h"

#include <QFont>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QPrinter;
class QSplitter;
class QTimer;

namespace vordex::gui {

class CalculatorBar;
class ClickLabel;
class CodeEditor;
class EditorDocument;
class FileDialogs;
class TForm2;
class TForm4;
class TKerAbl;
class ContextHelp;
class ControlPanel;
class EditCommands;
class HelpWindow;
class InfoDialog;
class MainStatusBar;
class PortSetupCommands;
class RecentFilesMenu;
class TextDownload;

// What the window asks of its surroundings. Each has a real default; tests
// put in their own so nothing waits, prints or opens a modal dialog.
struct MainWindowServices {
    // Is there a printer? Default: the printer service.
    std::function<bool()> printerProbe;
    // The font dialog: the chosen font, nothing on Cancel. Default: QFontDialog.
    std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)> fontDialog;
    // The start-up delay of the command line. Default: sleeps.
    std::function<void(int milliseconds)> wait;
    // Message boxes. Default: Qt message boxes.
    Dialogs* dialogs = nullptr;
    // Folder of the help pages <topic>.html. Default: help/ beside the profiles.
    QString helpDir;
    // The documents' open and save dialogs. Default: Qt file dialogs.
    FileDialogs* fileDialogs = nullptr;
    // The new-file chooser: true for the source, false for the NC program,
    // nothing on Cancel. Default: the chooser window.
    std::function<std::optional<bool>(const QString& caption)> chooseSide;
    // The print dialog: true to print. Default: the platform's print dialog.
    std::function<bool(QPrinter& printer, QWidget* parent)> printDialog;
    // The line to go to (from 1), nothing on Cancel. Default: a number dialog.
    std::function<std::optional<int>(int current, int last, QWidget* parent)> askLine;
    // The serial device behind the port object. Default: the OS's backend.
    std::function<std::unique_ptr<SerialBackend>()> serialBackend;
    // Every dialog the window and its features show modally: the port setup
    // and its name entry, the tool window, the profile dialogs and their name
    // dialogs, the search dialog, the information windows. Default: exec().
    RunModal runModal;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DesignClientWidth = 1001;
    static constexpr int DesignClientHeight = 742;
    static constexpr int MinimumOuterWidth = 800;
    static constexpr int MinimumOuterHeight = 600;
    static constexpr int SplitterWidth = 2;
    static constexpr int FilenevHeight = 19;
    static constexpr int ElvalasztoWidth = 5;

    // `arguments`: the command line without the program name.
    explicit TForm1(const QStringList& arguments, MainWindowServices services = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // False when the working directory could not be had: the program ends.
    bool startupOk() const { return startupOk_; }

    QAction* action(CommandId id) const { return actions_[id]; }
    // By the command's object name; null for an unknown name.
    QAction* action(const QString& name) const;
    const StartOptions& startOptions() const { return startOptions_; }
    Beallitasok& beallitasok() { return beallitasok_; }
    // The executable's date and time as the caption shows it.
    const QString& programDate() const { return programDate_; }
    HelpWindow* helpWindow() const { return helpWindow_; }
    EditorDocument* forrasDocument() const { return forrasDoc_; }
    EditorDocument* ncKodDocument() const { return ncKodDoc_; }
    RecentFilesMenu* recentFilesMenu() const { return recentFiles_; }
    DocumentModel& forrasModel() { return forrasModel_; }
    DocumentModel& ncKodModel() { return ncKodModel_; }
    // What the commands depend on, as it is now.
    AppState appState() const;
    TKerAbl* KerAbl() const { return kerAbl_; }
    // The program's one serial port object.
    TRS232& port() { return *port_; }
    // Fetches the shop database's directory file for the caption clicks.
    TextDownload& databaseDownload() { return *databaseDownload_; }
    // The features' dialogs, for the tests.
    TForm4* portSetupDialog() const;
    // Which of COM1 to COM12 the last probe could open.
    const std::array<bool, 12>& ElerhetoPortok() const;

    bool VanNyomtato() const;

    // The window's parts, for the tests.
    ControlPanel* controlPanel() const { return Vezerles; }
    QSplitter* editorSplitter() const { return Splitter1; }
    CodeEditor* forrasEditor() const { return Forras; }
    CodeEditor* ncKodEditor() const { return NCKod; }
    QWidget* fileNameBar() const { return Filenev; }
    ClickLabel* forrasLabel() const { return Filenev1; }
    QWidget* fileNameSeparator() const { return Elvalaszto; }
    ClickLabel* ncKodLabel() const { return Filenev2; }
    CalculatorBar* calculator() const { return Kalkulator; }
    MainStatusBar* mainStatusBar() const { return StatusBar1; }
    QMenu* editorMenu() const { return i; }  // pop-up menu of both editors
    QTimer* transferTimer() const { return Idozito; }

    // Document state: the documents have unsaved changes.
    bool ForrasValtoztatva() const { return forrasModel_.changed(); }
    bool NCKodValtoztatva() const { return ncKodModel_.changed(); }
    // While set, text changes of the editors are not the user's changes.
    bool MostNemIsValtozottARichEdit = false;
    // The current DXF separator profile: set by ^CODE, kept between runs.
    TDXFElvalaszto ElvalasztoProfil;  // (the separator panel of the file-name bar is `Elvalaszto`)

public slots:
    void AtmeretezesExecute();
    void SzerkesztoAtmeretezeseExecute();
    void NCKodChange();
    // Enables every command from the application state, in one place: run
    // after every change of a document, the focus or the port.
    void applyCommandState();
    // The port was opened or closed, or its setups changed.
    void setPortState(bool open, int machineSetups);
    void showHelp(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives an outer size its frame's room; false while the frame is not known.
    bool fitFrame();
    static constexpr int FrameWaitTries = 50;      // looked for this many times,
    static constexpr int FrameWaitInterval = 20;   // this many milliseconds apart
    void createControls();
    CodeEditor* createEditor(const char* name, const char* hint, bool source);
    void createWindows();
    void createDocuments();
    void connectCommands();
    // The window's own commands; the features register theirs as they are made.
    void registerCommands();
    void createPortCommands();
    // The document a File menu command acts on: the focused editor's.
    EditorDocument* focusedDocument() const;
    // File menu "Új" and "Megnyit": by the focus when both documents are
    // open, otherwise by the chooser.
    void runOnChosenSide(const QString& caption, void (EditorDocument::*command)());
    // The File items that act on the focused editor's document, when that
    // document's own command is enabled.
    void runOnFocused(CommandId id, const std::function<void(EditorDocument&)>& command);
    bool FormCloseQuery();
    void KeresAblakbol(CodeEditor* Hol);
    bool showSearchDialog();
    void lookUpDirectory(LookupSide side);
    WindowContext windowContext();

    // Commands of the window
    void BetutipusClick();
    void NyomtatoBeallitClick();
    void APanelKiBeExecute();
    void ForrasChange();
    void AFileMentExecute();
    void AKeresExecute();
    void AUjraKeresExecute();
    void ASorraUgrasExecute();
    void ASzinezesExecute();
    void ATagolExecute();
    void ANagybetuExecute();
    void AForrasCodeStringAtirExecute();
    void FilemenuClick();
    // The captions "Forrásállomány" and "NC program": that side's folder
    // from the shop database.
    void Label1Click();
    void Label2Click();

    void FormCreate(const QStringList& arguments);
    void applyStartGeometry();
    void setCaptionDate();
    void MenuAktualizal();
    void applySettings();
    void setEditorFont(const QFont& font);

    void FormShow();
    void initialDocumentState();
    int outerWidth() const;
    int forrasWidth() const;
    void setForrasWidth(int width);
    Dialogs& dialogs();

    // Controls
    ControlPanel* Vezerles = nullptr;
    QWidget* Szerkeszto = nullptr;
    QSplitter* Splitter1 = nullptr;
    CodeEditor* Forras = nullptr;
    CodeEditor* NCKod = nullptr;
    QWidget* Filenev = nullptr;
    ClickLabel* Filenev1 = nullptr;
    QWidget* Elvalaszto = nullptr;
    ClickLabel* Filenev2 = nullptr;
    CalculatorBar* Kalkulator = nullptr;
    MainStatusBar* StatusBar1 = nullptr;
    QMenu* i = nullptr;  // pop-up menu of both editors
    QTimer* Idozito = nullptr;


    MainWindowServices services_;
    std::unique_ptr<Dialogs> ownDialogs_;
    std::unique_ptr<TRS232> port_;
    Registry registry_;
    Beallitasok beallitasok_;
    StartOptions startOptions_;
    MainLayout layout_;
    CommandActions actions_;
    DocumentModel forrasModel_;
    DocumentModel ncKodModel_;
    EditorDocument* forrasDoc_ = nullptr;
    EditorDocument* ncKodDoc_ = nullptr;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    TForm2* Form2_ = nullptr;
    TKerAbl* kerAbl_ = nullptr;
    QString forrasOpenFilter_;
    QString forrasSaveFilter_;
    QString ncKodFilter_;        // as the settings keep it
    QString ncKodDialogFilter_;  // as the NC dialogs show it
    bool printerFound_ = true;
    bool portOpen_ = false;
    int machineSetups_ = 0;
    bool startupOk_ = false;
    bool formShown_ = false;
    QString programDate_;
    std::optional<QSize> requestedOuterSize_;  // from the command line or the last run
    bool startMaximised_ = false;               // as the last run closed
    int splitOffset_ = 0;                       // the last run's split, from the layout's own
    RecentFilesMenu* recentFiles_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    EditCommands* editCommands_ = nullptr;
    CommandHandlers handlers_;
    std::unique_ptr<PortSetupCommands> portCommands_;
    // The features the window only hosts: each registers its commands when
    // it is made (its context first, the handler table last) and lives as
    // long as the window.
    std::vector<std::shared_ptr<void>> features_;
    template <class Feature, class... Context>
    void host(Context&&... context)
    {
        features_.push_back(std::make_shared<Feature>(std::forward<Context>(context)..., handlers_));
    }
    std::unique_ptr<TextDownload> databaseDownload_;
    ContextHelp* contextHelp_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    InfoDialog* aboutBox_ = nullptr;
    InfoDialog* startParametersWindow_ = nullptr;
    InfoDialog* changeLogWindow_ = nullptr;
};

} // namespace vordex::gui
