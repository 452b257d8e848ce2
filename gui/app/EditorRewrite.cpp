#include "gui/app/EditorRewrite.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace vordex::gui {

void rewriteEditorText(QPlainTextEdit* editor, const std::function<void(std::string& text)>& transform)
{
    const int vertical = editor->verticalScrollBar()->value();
    const int horizontal = editor->horizontalScrollBar()->value();
    const int caret = editor->textCursor().selectionStart();

    // The rewrite runs to its end before any input is taken, so the editor
    // need not be disabled meanwhile (which would also switch its commands off).
    std::string text = editor->toPlainText().toStdString();
    transform(text);
    const QString replacement = QString::fromStdString(text);
    text.clear();
    text.shrink_to_fit();

    QTextCursor cursor(editor->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(replacement);
    cursor.endEditBlock();

    // A shorter text may end before the old caret.
    QTextCursor place(editor->document());
    place.setPosition(std::min(caret, editor->document()->characterCount() - 1));
    editor->setTextCursor(place);
    editor->verticalScrollBar()->setValue(vertical);
    editor->horizontalScrollBar()->setValue(horizontal);
    editor->setFocus();
}

} // namespace vordex::gui
