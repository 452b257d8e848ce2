/*
 * Keeps the recent files at the end of a menu in step with a list it refers to but does not own. A
 * change made here ends in refresh(), which takes the old separator and items out and builds new
 * ones from the list. Choosing an item leads to open(), which passes the path to the document of
 * the entry's side.
 */
#include "gui/app/RecentFilesMenu.h"

#include "gui/editor/EditorDocument.h"
#include "core/app/RecentFileCaption.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace vordex::gui {

RecentFilesMenu::RecentFilesMenu(QMenu* fileMenu, RecentFiles& list, EditorDocument* forras, EditorDocument* ncKod,
                                 QObject* parent)
    : QObject(parent), menu_(fileMenu), list_(list), forras_(forras), ncKod_(ncKod)
{
    // The full name of a shortened item shows as its tooltip.
    menu_->setToolTipsVisible(true);
}

void RecentFilesMenu::add(const std::string& file, EditorSide side)
{
    list_.add(file, side);
    refresh();
}

void RecentFilesMenu::open(const RecentFile& entry)
{
    EditorDocument* document = entry.side == EditorSide::Forras ? forras_ : ncKod_;
    // Just a missing file costs the entry its place; after another result the list stays as it is
    // here.
    if (document->openFile(QString::fromStdString(entry.path)) == EditorDocument::OpenResult::Missing) {
        list_.remove(entry.path);
        refresh();
    }
}

void RecentFilesMenu::refresh()
{
    // The item being chosen may be among these: it goes once its signal is done.
    for (QAction* item : std::as_const(items_)) {
        menu_->removeAction(item);
        item->deleteLater();
    }
    items_.clear();
    if (separator_) {
        menu_->removeAction(separator_);
        separator_->deleteLater();
        separator_ = nullptr;
    }
    if (list_.empty())
        return;

    separator_ = menu_->addSeparator();
    const auto& entries = list_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A copy, which the lambda below keeps: open() may remove the entry from the list and
        // rebuild the menu while still using it.
        const RecentFile entry = entries[i];
        const QString shown = QDir::toNativeSeparators(QString::fromStdString(entry.path));
        auto* item = new QAction(QString::fromStdString(recentFileCaption(i, shown.toStdString())), menu_);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setToolTip(shown);
        connect(item, &QAction::triggered, this, [this, entry] { open(entry); });
        menu_->addAction(item);
        items_.append(item);
    }
}

} // namespace vordex::gui
