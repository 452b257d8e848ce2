/*
 * Builds the window's actions from the command table and files each under its row's id. A lookup
 * by name goes through the table to that same slot, so a row without an action gives null either
 * way.
 */
#include "gui/app/CommandActions.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace vordex::gui {

CommandActions CommandActions::create(QWidget* window)
{
    CommandActions made;
    for (const CommandRow& row : commandTable()) {
        if (!hasAction(row))
            continue;
        auto* action = new QAction(QString::fromUtf8(row.caption), window);
        action->setObjectName(QString::fromUtf8(row.name));
        // An empty string means no shortcut; the pointer must not be null, since its first
        // character is read.
        if (*row.key)
            action->setShortcut(QKeySequence(QString::fromUtf8(row.key), QKeySequence::PortableText));
        if (*row.hint)
            action->setToolTip(QString::fromUtf8(row.hint));
        action->setCheckable(row.checkable);
        window->addAction(action);
        made.actions_[std::size_t(row.id)] = action;
    }
    return made;
}

QAction* CommandActions::byName(const QString& name) const
{
    const CommandRow* row = findCommand(name.toStdString());
    return row ? (*this)[row->id] : nullptr;
}

} // namespace vordex::gui
