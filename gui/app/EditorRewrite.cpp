#include "gui/app/EditorRewrite.h"

#include "gui/app/BusyIndicator.h"
#include "gui/app/CodeEditor.h"

namespace vordex::gui {

void rewriteEditorText(CodeEditor* editor, const QString& what, const std::function<void(std::string& text)>& transform)
{
    BusyIndicator busy(editor->window(), what);
    std::string text(editor->utf8());
    busy.runInBackground([&] { transform(text); });
    if (text != editor->utf8())
        editor->replaceAll(text, [&busy](double done) { busy.progress(done); });
    editor->setFocus();
}

} // namespace vordex::gui
