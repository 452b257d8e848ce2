#pragma once
// Shared by the window tests: a scratch home per test, so no test reads or
// writes the real user's files, and a main window with every outside service
// replaced (no printer service, no modal dialog, no sleeping).

#include "gui/widgets/FileDialogs.h"
#include "gui/widgets/NameDialog.h"
#include "gui/app/TForm1.h"
#include "core/platform/Dialogs.h"
#include "tests/support/ScriptedLine.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vordex::gui {
class TDXFElv;
class TPar;
class TSzerszamozas;
} // namespace vordex::gui

namespace vordex::test {

// Points HOME, XDG_CONFIG_HOME and XDG_DATA_HOME into a fresh temporary
// folder for as long as it lives. On Windows it also takes the working
// directory's registry value (HKEY_CURRENT_USER\Software\Vordex\InitDir)
// away, so that the program makes its folder in the temporary one, and puts
// the user's value back afterwards.
class ScratchHome {
public:
    ScratchHome();
    ~ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    QString path() const { return dir_.path(); }
    QString initDir() const;  // the working directory the program makes

private:
    QTemporaryDir dir_;
    QByteArray oldHome_, oldConfig_, oldData_;
#ifdef _WIN32
    std::optional<std::wstring> oldInitDir_;
#endif
};

// File dialogs answering from a queue (nothing: Cancel) and recording what
// they were asked.
class ScriptedFileDialogs : public gui::FileDialogs {
public:
    std::optional<QString> open(QWidget*, const gui::FileDialogRequest& request) override;
    std::optional<QString> save(QWidget*, const gui::FileDialogRequest& request) override;

    std::deque<std::optional<QString>> answers;
    std::vector<gui::FileDialogRequest> requests;
    std::vector<bool> wasSave;

private:
    std::optional<QString> answer(const gui::FileDialogRequest& request, bool save);
};

// What a test controls of the window's surroundings.
struct FakeServices {
    ScriptedFileDialogs fileDialogs;
    std::deque<std::optional<bool>> sideChoices;  // the chooser: true source, false NC, nothing Cancel
    std::vector<QString> chooserCaptions;
    bool printAnswer = false;                      // the print dialog's answer
    QString printFile;                             // where an accepted print goes (PDF)
    int printDialogs = 0;
    std::deque<std::optional<QString>> searchAnswers;  // text typed and OK, or Cancel
    int searchDialogs = 0;
    std::deque<std::optional<int>> lineAnswers;        // the go-to-line number, or Cancel
    std::vector<std::pair<int, int>> lineQuestions;    // the caret's line and the last line offered

    ScriptedDialogs dialogs;
    bool printer = true;
    std::optional<QFont> fontChoice;       // the font dialog's answer
    std::vector<QFont> fontDialogStarts;   // the fonts it was opened with
    std::vector<int> waits;
    QString helpDir;
    ScriptedLine serialDevices{.onlyPresent = true};  // none present: no port opens
    // Runs in place of the port setup dialog's modal run; every run is counted.
    std::function<void(gui::TForm4&)> portSetupDialog;
    int portSetupDialogs = 0;
    std::deque<std::optional<QString>> nameAnswers;  // the setup name entry: text and OK, or Mégse
    // Runs in place of the tool window's modal run.
    std::function<void(gui::TSzerszamozas&)> toolWindow;
    int toolWindows = 0;
    // Run in place of the profile dialogs' modal runs; every run is counted.
    // Their name dialogs answer from nameAnswers.
    std::function<void(gui::TPar&)> codeProfileDialog;
    std::function<void(gui::TDXFElv&)> separatorProfileDialog;
    int profileDialogs = 0;
    // Runs in place of the modal run of any other dialog; its result is the run's.
    std::function<int(QDialog&)> otherDialog;

    gui::MainWindowServices services();
    // The window's modal run of any dialog: answered as the fields above say.
    int runModal(QDialog& dialog);
    // A name dialog's run: the next of nameAnswers typed and OK, or Mégse.
    bool answerName(gui::NameDialog& dialog);
};

// Shows the window and waits until it has the keyboard.
bool showActive(QWidget& window);

// The command a menu item runs: itself, or the action a proxy item stands for.
QAction* commandOf(QAction* item);

// Writes a test file whole; the test fails when it cannot.
void writeFile(const QString& name, const QByteArray& bytes);
// A file's bytes, or "<missing>".
QByteArray readFile(const QString& name);

// The base of every window suite: before each test a scratch home, the
// fakes, a folder for the test's files and the main window shown on them;
// after it the window closed without questions and everything dropped. A
// suite with more to set up (or no window at first) declares its own init()
// from begin(), its own steps and openWindow() or makeWindow(); cleanup()
// stays this one unless the suite holds more.
class WindowTest : public QObject {
    Q_OBJECT

public:
    // Changes a test makes to the window's services beyond the fakes.
    using ServiceChanges = std::function<void(gui::MainWindowServices&)>;

protected slots:
    void init();
    void cleanup();

protected:
    // Fresh surroundings: scratch home, fakes and files folder.
    void begin();
    // Makes the main window on the fakes (set them up before), dropping
    // one made before; not shown.
    gui::TForm1& makeWindow(const QStringList& arguments = {}, const ServiceChanges& changes = {});
    // Makes the window and shows it with the keyboard.
    bool openWindow(const QStringList& arguments = {}, const ServiceChanges& changes = {});
    // Closes the window without questions and drops it.
    void closeWindow();
    // Closes the window, then drops everything.
    void end();

    QString file(const QString& name) const;                // in the test's files folder
    QString workingDirFile(const QString& name) const;      // in the working directory the program makes
    // Writes a file of the working directory, making the folder first (as
    // a test does before the window starts).
    void writeWorkingDirFile(const QString& name, const QByteArray& bytes);
    QAction* act(const char* name) const;
    // Writes the bytes into a file of the files folder and opens it with
    // the command ("ANCKodMegnyit", "AForrasMegnyit"), its dialog answering it.
    void openFile(const char* command, const QString& name, const QByteArray& bytes);

    std::unique_ptr<ScratchHome> home_;
    std::unique_ptr<FakeServices> fakes_;
    std::unique_ptr<QTemporaryDir> files_;
    std::unique_ptr<gui::TForm1> w_;
};

} // namespace vordex::test

// A test main that moves HOME and the XDG folders away before the
// application object exists.
#define VORDEX_GUI_TEST_MAIN(TestClass)                                                     \
    int main(int argc, char** argv)                                                       \
    {                                                                                     \
        vordex::test::ScratchHome startHome;                                              \
        QTemporaryDir runtimeDir;                                                         \
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());                      \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                               \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                      \
        QApplication app(argc, argv);                                                     \
        TestClass test;                                                                   \
        return QTest::qExec(&test, argc, argv);                                           \
    }
