#include "GuiTestSupport.h"

#include <QDir>

namespace vordex::test {

ScratchHome::ScratchHome()
    : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME"))
{
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("data"));
    qputenv("HOME", dir_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
}

ScratchHome::~ScratchHome()
{
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_DATA_HOME", oldData_);
}

QString ScratchHome::initDir() const { return QDir(dir_.path()).filePath(QStringLiteral("data/Vordex")); }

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
    return s;
}

std::unique_ptr<gui::TForm1> makeWindow(FakeServices& fakes, const QStringList& arguments)
{
    return std::make_unique<gui::TForm1>(arguments, fakes.services());
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace vordex::test
