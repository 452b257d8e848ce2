/*
 * Gives window tests private surroundings and scripted answers. ScratchHome redirects the user's
 * folders, FakeServices turns its queues and callbacks into the services a main window asks for,
 * and WindowTest ties both to one window. A test calls begin(), fills the fakes, then makes the
 * window; the window's requests take answers from the front of the queues and leave a record
 * behind. The services keep pointing into the fakes, so the window has to be gone before they are.
 */
#include "tests/gui/GuiTestSupport.h"

#include "gui/widgets/MenuProxyAction.h"
#include "gui/editor/TKerAbl.h"
#include "gui/codegen/ProfileNameDialog.h"
#include "gui/codegen/TDXFElv.h"
#include "gui/codegen/TPar.h"
#include "gui/serial/TForm4.h"
#include "gui/serial/TForm5.h"
#include "gui/tooltables/TSzerszamozas.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vordex::test {

#ifdef _WIN32
namespace {

constexpr const wchar_t* kVordexKey = L"Software\\Vordex";

// An absent value comes back as nothing, which writeInitDir() later turns into a deletion, so "not
// set" survives the round trip as such.
std::optional<std::wstring> readInitDir()
{
    wchar_t value[4096];
    // RegGetValueW takes and returns this size in bytes, not in characters.
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kVordexKey, L"InitDir", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

void writeInitDir(const std::optional<std::wstring>& value)
{
    if (!value) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kVordexKey, L"InitDir");
        return;
    }
    // The size is in bytes and includes the closing zero: with the two-byte wchar_t of Windows, a
    // value of 3 characters is written as (3 + 1) * 2 = 8 bytes.
    RegSetKeyValueW(HKEY_CURRENT_USER, kVordexKey, L"InitDir", REG_SZ, value->c_str(),
                    static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
}

} // namespace
#endif

// The old values are read in the initializer list, before the body overwrites them. An object made
// while another lives therefore saves the outer one's folders and returns to them.
ScratchHome::ScratchHome()
    : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME"))
{
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("data"));
    qputenv("HOME", dir_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
#ifdef _WIN32
    oldInitDir_ = readInitDir();
    writeInitDir(std::nullopt);
#endif
}

// The body runs before dir_ is destroyed, so the environment points back to the old folders by the
// time the temporary one is removed.
ScratchHome::~ScratchHome()
{
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_DATA_HOME", oldData_);
#ifdef _WIN32
    writeInitDir(oldInitDir_);
#endif
}

// The "data" part must match the folder the constructor puts into XDG_DATA_HOME.
QString ScratchHome::initDir() const { return QDir(dir_.path()).filePath(QStringLiteral("data/Vordex")); }

bool FakeServices::answerName(gui::NameDialog& dialog)
{
    if (nameAnswers.empty())
        return false;
    // Copied, since pop_front() destroys the element. With nothing in it, Edit1 keeps its text and
    // the run counts as Mégse.
    const std::optional<QString> answer = nameAnswers.front();
    nameAnswers.pop_front();
    if (answer)
        dialog.Edit1->setText(*answer);
    return answer.has_value();
}

// The window's modal runs, told apart by the dialog's type. A dialog no test
// answers runs as it would for the user.
int FakeServices::runModal(QDialog& dialog)
{
    auto result = [](bool accepted) { return accepted ? QDialog::Accepted : QDialog::Rejected; };
    if (auto* search = qobject_cast<gui::TKerAbl*>(&dialog)) {
        ++searchDialogs;
        if (searchAnswers.empty())
            return QDialog::Rejected;
        // Both the decision and the text are taken from the front before it is popped.
        const bool accepted = searchAnswers.front().has_value();
        if (accepted)
            search->Edit1->setText(*searchAnswers.front());
        searchAnswers.pop_front();
        return result(accepted);
    }
    if (auto* name = qobject_cast<gui::NameDialog*>(&dialog))
        return result(answerName(*name));
    if (auto* setup = qobject_cast<gui::TForm4*>(&dialog)) {
        ++portSetupDialogs;
        if (portSetupDialog)
            portSetupDialog(*setup);
        // The result is a rejection whatever the callback did; a test acts on the dialog's own
        // controls instead.
        return QDialog::Rejected;
    }
    // Never the modal run: by default the window is shown and closed again.
    if (auto* tools = qobject_cast<gui::TSzerszamozas*>(&dialog)) {
        ++toolWindows;
        if (toolWindow) {
            toolWindow(*tools);
        } else {
            tools->show();
            tools->hide();
        }
        return QDialog::Rejected;
    }
    if (auto* codes = qobject_cast<gui::TPar*>(&dialog)) {
        ++profileDialogs;
        if (codeProfileDialog)
            codeProfileDialog(*codes);
        return QDialog::Rejected;
    }
    if (auto* separators = qobject_cast<gui::TDXFElv*>(&dialog)) {
        ++profileDialogs;
        if (separatorProfileDialog)
            separatorProfileDialog(*separators);
        return QDialog::Rejected;
    }
    if (otherDialog)
        return otherDialog(dialog);
    return dialog.exec();
}

// The lambdas hold this and read the fields when called, so a test may change answers while the
// window is open. helpDir is handed over here, so it has to be set before the window is made.
gui::MainWindowServices FakeServices::services()
{
    gui::MainWindowServices s;
    s.printerProbe = [this] { return printer; };
    s.fontDialog = [this](const QFont& initial, QWidget*) {
        fontDialogStarts.push_back(initial);
        return fontChoice;
    };
    s.wait = [this](int ms) { waits.push_back(ms); };
    s.dialogs = &dialogs;
    s.helpDir = helpDir;
    s.fileDialogs = &fileDialogs;
    s.chooseSide = [this](const QString& caption) -> std::optional<bool> {
        chooserCaptions.push_back(caption);
        if (sideChoices.empty())
            return std::nullopt;
        auto choice = sideChoices.front();
        sideChoices.pop_front();
        return choice;
    };
    // The parameter hides the member called printer. Output goes to the PDF file whenever
    // printFile is set, whatever printAnswer then says.
    s.printDialog = [this](QPrinter& printer, QWidget*) {
        ++printDialogs;
        if (!printFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printFile);
        }
        return printAnswer;
    };
    s.askLine = [this](int current, int last, QWidget*) {
        lineQuestions.emplace_back(current, last);
        std::optional<int> answer;
        if (!lineAnswers.empty()) {
            answer = lineAnswers.front();
            lineAnswers.pop_front();
        }
        return answer;
    };
    s.serialBackend = [this] { return serialDevices.backend(); };
    s.runModal = [this](QDialog& dialog) { return runModal(dialog); };
    return s;
}

// Records the request before looking for an answer, so a cancelled dialog is also seen in requests
// and wasSave, which grow in step.
std::optional<QString> ScriptedFileDialogs::answer(const gui::FileDialogRequest& request, bool save)
{
    requests.push_back(request);
    wasSave.push_back(save);
    if (answers.empty())
        return std::nullopt;
    const bool chosen = answers.front().has_value();
    const QString name = chosen ? *answers.front() : QString();
    answers.pop_front();
    if (!chosen)
        return std::nullopt;
    return name;
}

std::optional<QString> ScriptedFileDialogs::open(QWidget*, const gui::FileDialogRequest& request)
{
    return answer(request, false);
}

std::optional<QString> ScriptedFileDialogs::save(QWidget*, const gui::FileDialogRequest& request)
{
    return answer(request, true);
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QAction* commandOf(QAction* item)
{
    if (auto* proxy = qobject_cast<gui::MenuProxyAction*>(item))
        return proxy->target();
    return item;
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    // QVERIFY and QCOMPARE return from this helper only: the test is marked as failed, but the
    // caller runs on.
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WindowTest::init()
{
    begin();
    QVERIFY(openWindow());
}

void WindowTest::cleanup() { end(); }

void WindowTest::begin()
{
    home_ = std::make_unique<ScratchHome>();
    fakes_ = std::make_unique<FakeServices>();
    files_ = std::make_unique<QTemporaryDir>();
}

gui::TForm1& WindowTest::makeWindow(const QStringList& arguments, const ServiceChanges& changes)
{
    // The earlier window goes before the new one is built, so two never share the fakes, and its
    // closing is finished before the new one starts up.
    closeWindow();
    gui::MainWindowServices services = fakes_->services();
    if (changes)
        changes(services);
    w_ = std::make_unique<gui::TForm1>(arguments, std::move(services));
    return *w_;
}

bool WindowTest::openWindow(const QStringList& arguments, const ServiceChanges& changes)
{
    return showActive(makeWindow(arguments, changes));
}

void WindowTest::closeWindow()
{
    if (!w_)
        return;
    // Without the unsaved-document questions.
    w_->forrasModel().setChanged(false);
    w_->ncKodModel().setChanged(false);
    // Closing comes before destroying, so that the window's own close handling still runs on a
    // whole object.
    w_->close();
    w_.reset();
}

// The window goes first because its services point into fakes_; the home goes last, so that what
// closing writes still lands in the scratch folder.
void WindowTest::end()
{
    closeWindow();
    fakes_.reset();
    files_.reset();
    home_.reset();
}

QString WindowTest::file(const QString& name) const { return QDir(files_->path()).filePath(name); }

QString WindowTest::workingDirFile(const QString& name) const { return QDir(home_->initDir()).filePath(name); }

void WindowTest::writeWorkingDirFile(const QString& name, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(home_->initDir()));
    writeFile(workingDirFile(name), bytes);
}

QAction* WindowTest::act(const char* name) const { return w_->action(QString::fromUtf8(name)); }

void WindowTest::openFile(const char* command, const QString& name, const QByteArray& bytes)
{
    writeFile(file(name), bytes);
    // Replaces the whole queue, so answers left from earlier steps cannot reach this dialog.
    fakes_->fileDialogs.answers = {file(name)};
    act(command)->trigger();
}

} // namespace vordex::test
