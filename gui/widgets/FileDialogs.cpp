/*
 * Runs Qt's file dialogs for a request and converts the settings' filter text to Qt's form.
 * Opening and saving share one function and differ in the mode, the files accepted and the
 * overwrite question, which is switched off for saving.
 */
#include "gui/widgets/FileDialogs.h"

#include "core/textio/FileFilter.h"

#include <QFileDialog>
#include <QStringList>

namespace vordex::gui {
namespace {

std::optional<QString> run(QWidget* parent, const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent, request.caption, request.directory, qtFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancel and an accepted dialog with no selection both come back as no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtFileDialogs::open(QWidget* parent, const FileDialogRequest& request)
{
    return run(parent, request, false);
}

std::optional<QString> QtFileDialogs::save(QWidget* parent, const FileDialogRequest& request)
{
    return run(parent, request, true);
}

QString qtFilter(const QString& filter)
{
    QStringList parts;
    for (const FilterEntry& entry : parseFileFilter(filter.toStdString())) {
        // Qt reads the patterns from the last parenthesis of the entry.
        QString description = QString::fromStdString(entry.description);
        // Drops a pattern list already in the description so it is not shown twice: "NC (*.nc)"
        // with the pattern *.nc gives "NC (*.nc)", not "NC (*.nc) (*.nc)". A description that
        // opens with its last parenthesis is kept, as cutting there would leave it empty.
        const qsizetype paren = description.lastIndexOf(QLatin1Char('('));
        if (paren > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(paren).trimmed();
        QStringList patterns;
        for (const std::string& p : entry.patterns)
            patterns << QString::fromStdString(p);
        parts << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return parts.join(QStringLiteral(";;"));
}

} // namespace vordex::gui
