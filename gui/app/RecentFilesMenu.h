#pragma once
// The recently used files at the foot of the File menu, below a separator
// (nothing at all while the list is empty). Choosing one opens it in the
// editor it was last opened in, as that side's Megnyit would; a file that is
// gone is said so and leaves the list.

#include "core/settings/RecentFiles.h"

#include <QList>
#include <QObject>

#include <string>

class QAction;
class QMenu;

namespace vordex::gui {

class EditorDocument;

class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    RecentFilesMenu(QMenu* fileMenu, RecentFiles& list, EditorDocument* forras, EditorDocument* ncKod,
                    QObject* parent = nullptr);

    // A file the user opened or saved under a new name in that editor.
    void add(const std::string& file, EditorSide side);
    void open(const RecentFile& entry);
    // Shows the list as it is now.
    void refresh();

    // The items shown, most recent first.
    const QList<QAction*>& items() const { return items_; }

private:
    QMenu* menu_;
    RecentFiles& list_;
    EditorDocument* forras_;
    EditorDocument* ncKod_;
    QAction* separator_ = nullptr;
    QList<QAction*> items_;
};

} // namespace vordex::gui
