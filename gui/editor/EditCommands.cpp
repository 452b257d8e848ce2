/*
 * Routes five edit actions to the text editor or line edit that last had the focus in one window,
 * and keeps their enabled states in step with it. A focus change reaches track(), which swaps the
 * tracked field and its signal connections; selection, text and clipboard changes then lead to
 * update(), which works the states out afresh. At most one of editor_ and line_ is set, and the
 * command slots test them in that order.
 */
#include "gui/editor/EditCommands.h"

#include "gui/editor/BusyIndicator.h"
#include "gui/editor/CodeEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>

namespace vordex::gui {
namespace {

// Gives null for a widget that is no edit field, and for a null widget too, as qobject_cast passes
// null through; track() then leaves the commands without a target.
QWidget* editField(QWidget* widget)
{
    if (auto* editor = qobject_cast<CodeEditor*>(widget))
        return editor;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line;
    // An editable combo box keeps the focus itself; its line edit does the editing.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        return combo->lineEdit();
    return nullptr;
}

// From this size on an undo may take long enough to show that it runs.
constexpr std::size_t kLargeText = std::size_t(8) << 20;

bool clipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

EditCommands::EditCommands(QWidget* window, QAction* cut, QAction* copy, QAction* paste, QAction* del,
                           QAction* undo)
    : QObject(window), window_(window), cut_(cut), copy_(copy), paste_(paste), delete_(del), undo_(undo)
{
    connect(qApp, &QApplication::focusChanged, this, &EditCommands::focusChanged);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::update);
    connect(cut_, &QAction::triggered, this, &EditCommands::cut);
    connect(copy_, &QAction::triggered, this, &EditCommands::copy);
    connect(paste_, &QAction::triggered, this, &EditCommands::paste);
    connect(delete_, &QAction::triggered, this, &EditCommands::deleteSelection);
    connect(undo_, &QAction::triggered, this, &EditCommands::undo);
    // A field that already has the focus sends no focusChanged, so it is picked up here. With
    // none, track() still ends in update(), which disables all five actions.
    track(editField(QApplication::focusWidget()));
}

QWidget* EditCommands::target() const
{
    if (editor_)
        return editor_;
    return line_;
}

void EditCommands::focusChanged(QWidget*, QWidget* now)
{
    // Menus and dialogs take the focus for a while; the commands keep acting
    // on the field of this window that had it last.
    if (!now || now->window() != window_)
        return;
    // Focus on something else in this same window, such as a button, gives null here and so drops
    // the field.
    track(editField(now));
}

void EditCommands::track(QWidget* field)
{
    // Coming back to the field already tracked, as after a menu, needs fresh states but no new
    // connections.
    if (field && field == target()) {
        update();
        return;
    }
    // The old field usually lives on after losing the focus; left connected, it would keep calling
    // update() for a field no longer acted on.
    for (const auto& connection : fieldConnections_)
        disconnect(connection);
    fieldConnections_.clear();
    editor_ = qobject_cast<CodeEditor*>(field);
    line_ = qobject_cast<QLineEdit*>(field);
    if (editor_) {
        fieldConnections_ << connect(editor_, &CodeEditor::selectionChanged, this, &EditCommands::update)
                          << connect(editor_, &CodeEditor::textChanged, this, &EditCommands::update);
    } else if (line_) {
        fieldConnections_ << connect(line_, &QLineEdit::selectionChanged, this, &EditCommands::update)
                          << connect(line_, &QLineEdit::textChanged, this, &EditCommands::update);
    }
    update();
}

void EditCommands::update()
{
    // These defaults describe having no target, so with neither pointer set every action ends up
    // disabled.
    bool selection = false, readOnly = true, undoable = false;
    if (editor_) {
        selection = editor_->hasSelection();
        readOnly = editor_->isReadOnly() || !editor_->isEnabled();
        undoable = editor_->undoAvailable();
    } else if (line_) {
        selection = line_->hasSelectedText();
        readOnly = line_->isReadOnly() || !line_->isEnabled();
        undoable = line_->isUndoAvailable();
    }
    const bool any = target() != nullptr;
    cut_->setEnabled(any && selection && !readOnly);
    copy_->setEnabled(any && selection);
    paste_->setEnabled(any && !readOnly && clipboardHasText());
    delete_->setEnabled(any && selection && !readOnly);
    undo_->setEnabled(any && !readOnly && undoable);
}

void EditCommands::cut()
{
    if (editor_)
        editor_->cut();
    else if (line_)
        line_->cut();
}

void EditCommands::copy()
{
    if (editor_)
        editor_->copy();
    else if (line_)
        line_->copy();
}

void EditCommands::paste()
{
    if (editor_)
        editor_->paste();
    else if (line_)
        line_->paste();
}

void EditCommands::deleteSelection()
{
    if (editor_) {
        editor_->removeSelection();
    } else if (line_ && line_->hasSelectedText()) {
        // Without a selection del() would remove the character after the cursor, hence the test
        // above.
        line_->del();
    }
}

void EditCommands::undo()
{
    if (editor_) {
        // Undoing a text tool on a large program takes a while, in one call.
        BusyIndicator busy(editor_->window(), QStringLiteral("Visszavonás…"));
        // The undo is a single call that reports no progress, so for a text above 8 << 20 =
        // 8,388,608 bytes the box is asked for before it starts.
        if (editor_->utf8().size() > kLargeText)
            busy.showNow();
        editor_->undo();
    }
    else if (line_)
        line_->undo();
}

} // namespace vordex::gui
