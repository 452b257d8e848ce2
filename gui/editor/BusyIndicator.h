#pragma once
// What the window shows while it works on a large program: after half a
// second a box at the foot of the window names the work and how far it got,
// and the window keeps repainting. User input waits until the work is done,
// so nothing can change the text under the work. A job that may be stopped
// gets a "Mégse" button in the box: the one thing that takes a click (or
// Esc) meanwhile; other input to the window is dropped.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace vordex::gui {

class BusyIndicator {
public:
    static constexpr int kDelayMs = 500;

    enum class Stop { No, ByMegse };

    BusyIndicator(QWidget* window, const QString& what, Stop stop = Stop::No);
    ~BusyIndicator();
    BusyIndicator(const BusyIndicator&) = delete;
    BusyIndicator& operator=(const BusyIndicator&) = delete;

    // Work done so far (0..1; negative: not known). Lets the window repaint
    // at most every few tens of milliseconds.
    void progress(double fraction);
    // Shows the indicator at once: before one long call that cannot report.
    void showNow();
    // Runs `work` on a thread of its own and keeps the window alive until it
    // ends. `work` must not touch widgets. Its exception comes through.
    void runInBackground(const std::function<void()>& work);
    // The same, calling `meanwhile` on this thread again and again until
    // the work has ended, and once after it.
    void runInBackground(const std::function<void()>& work, const std::function<void()>& meanwhile);

    bool shown() const { return box_ != nullptr; }
    // "Mégse" was pressed: the job should stop at its next step.
    bool cancelled() const { return cancelled_; }
    void cancel() { cancelled_ = true; }

private:
    void show();
    void place();

    QPointer<QWidget> window_;
    QString what_;
    QElapsedTimer clock_;
    qint64 lastEvents_ = 0;
    QFrame* box_ = nullptr;
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    Stop stop_ = Stop::No;
    QPushButton* megse_ = nullptr;
    bool cancelled_ = false;
};

} // namespace vordex::gui
