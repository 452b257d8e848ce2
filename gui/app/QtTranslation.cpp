/*
 * Looks for Qt's Hungarian catalogue in two folders and stops at the first that loads. Installing
 * the translator is left to the caller.
 */
#include "gui/app/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vordex::gui {

bool loadQtTranslation(QTranslator& translator)
{
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders) {
        // Qt builds the file name from these parts, as in qtbase_hu.qm.
        if (translator.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

} // namespace vordex::gui
