/*
 * Sends made-up key and wheel events to an editor and times how long each keeps the event loop
 * busy. The public calls wrap their event in a lambda for the shared timing loop, which settles
 * the queue after each one, so that the repaint it causes is inside the measured time. An event
 * filter on the viewport counts the paints meanwhile.
 */
#include "bench/EditorResponse.h"

#include "gui/editor/CodeEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vordex::bench {

class EditorResponse::PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Passes the event on unchanged, so counting does not stop the painting.
        return QObject::eventFilter(watched, event);
    }
};

// The filter sits on the viewport because a scroll area paints its contents there. The editor must
// outlive this object, whose destructor uses it again.
EditorResponse::EditorResponse(QApplication& app, vordex::gui::CodeEditor& editor)
    : app_(app), editor_(editor), counter_(new PaintCounter)
{
    editor_.viewport()->installEventFilter(counter_);
}

EditorResponse::~EditorResponse()
{
    editor_.viewport()->removeEventFilter(counter_);
    delete counter_;
}

void EditorResponse::settle()
{
    // Posted events (the repaint among them) and zero timers (the
    // colouring of the lines on screen) may post more: a few rounds.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        app_.processEvents();
    }
}

template <typename F>
ResponseTime EditorResponse::measure(int runs, F&& event)
{
    // Work left from before would otherwise be charged to the first run.
    settle();
    std::vector<double> times;
    const int paintsBefore = counter_->paints;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        event(i);
        settle();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    ResponseTime result;
    // `runs` must be at least 1. 15 runs take the eighth time; an even count takes the upper of
    // the middle two.
    result.median = times[times.size() / 2];
    result.worst = times.back();
    result.paints = counter_->paints - paintsBefore;
    return result;
}

ResponseTime EditorResponse::key(int key, int modifiers, const QString& text, int runs)
{
    return measure(runs, [&](int) {
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(&editor_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(&editor_, &release);
    });
}

ResponseTime EditorResponse::wheel(bool down, bool alternate, int runs)
{
    return measure(runs, [&](int i) {
        // Odd runs turn back, so the view stays near where it began.
        const bool thisDown = alternate && i % 2 == 1 ? !down : down;
        QWidget* viewport = editor_.viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        // 120 units are one notch, negative towards the end of the text.
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, thisDown ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    });
}

} // namespace vordex::bench
