#pragma once
// How long the window is busy with one key, caret move or scroll in an
// editor that is shown: from handing the event to the editor until every
// event it caused has been handled and the editor has been painted again.

#include <QString>

class QApplication;
class QWidget;

namespace vordex::gui {
class CodeEditor;
}

namespace vordex::bench {

struct ResponseTime {
    double median = 0;  // seconds
    double worst = 0;
    int paints = 0;     // paint events of the editor, over all runs
};

class EditorResponse {
public:
    EditorResponse(QApplication& app, vordex::gui::CodeEditor& editor);
    ~EditorResponse();
    EditorResponse(const EditorResponse&) = delete;
    EditorResponse& operator=(const EditorResponse&) = delete;

    // One key press (and its release), `runs` times.
    ResponseTime key(int key, int modifiers, const QString& text = {}, int runs = 1);
    // One notch of the mouse wheel (down when `down`), alternating
    // direction when `alternate`, `runs` times.
    ResponseTime wheel(bool down, bool alternate, int runs);

    // Handles whatever is pending, the editor's repaint included.
    void settle();

private:
    template <typename F>
    ResponseTime measure(int runs, F&& event);

    QApplication& app_;
    vordex::gui::CodeEditor& editor_;
    class PaintCounter;
    PaintCounter* counter_;
};

} // namespace vordex::bench
