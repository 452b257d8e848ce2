#include "gui/app/EditorRewrite.h"

#include "gui/app/BusyIndicator.h"
#include "gui/app/CodeEditor.h"

namespace vordex::gui {

void rewriteEditorText(CodeEditor* editor, const QString& what,
                       const std::function<std::string(std::string_view text)>& transform)
{
    BusyIndicator busy(editor->window(), what);
    // The transform reads the editor's buffer itself: nothing changes it
    // meanwhile, as user input waits.
    std::string text;
    busy.runInBackground([&] { text = transform(editor->utf8()); });
    if (text != editor->utf8())
        editor->replaceAll(text, [&busy](double done) { busy.progress(done); });
    editor->setFocus();
}

} // namespace vordex::gui
