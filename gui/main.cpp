// Vordex: the main window does the start-up; it ends the program early when
// the working directory cannot be had.

#include "gui/app/QtTranslation.h"
#include "gui/app/TForm1.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vordex"));
    // Ties the windows to the installed desktop entry (its icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("vordex"));

    // Qt's own dialogs and buttons speak Hungarian like the rest of the program.
    QTranslator qtTranslator;
    if (vordex::gui::loadQtTranslation(qtTranslator))
        QApplication::installTranslator(&qtTranslator);

    vordex::gui::TForm1 window(QApplication::arguments().mid(1));
    if (!window.startupOk())
        return 1;
    window.show();
    return app.exec();
}
