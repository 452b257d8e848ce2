/*
 * Keeps a window repainting while a long job holds its thread, and shows how far the job has got.
 * The job calls progress(), which ignores calls that come too soon, puts up the box once the delay
 * is over and then runs the pending events. Without a button the user's input stays queued; once
 * the button exists, a temporary application-wide filter discards it, and a press only sets a flag
 * the job has to poll through cancelled(). runInBackground() moves the work to a thread and drives
 * the same path from a polling loop.
 */
#include "gui/editor/BusyIndicator.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace vordex::gui {
namespace {

constexpr qint64 kEventsEveryMs = 30;

// While a job that may be stopped runs, its "Mégse" button is the only
// widget that takes input; Esc anywhere presses it. Other keys, clicks,
// shortcuts and closing a window are dropped: nothing may change the text
// or start another command under the job.
class OnlyMegse : public QObject {
public:
    OnlyMegse(QPushButton* megse, BusyIndicator& busy) : megse_(megse), busy_(busy) {}

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Esc can pass here twice, for the window object and then for the widget; cancel()
            // only sets a flag, so that does no harm.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                busy_.cancel();
            return receiver->isWidgetType();
        // Dropped for every receiver, since the QAction or QShortcut that gets it is not a widget.
        case QEvent::Shortcut:
            return true;
        case QEvent::ShortcutOverride:
        case QEvent::Close:
            return receiver->isWidgetType();
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // A window passes input on to its widgets, where it is sorted.
            return receiver->isWidgetType() && receiver != megse_;
        default:
            return false;
        }
    }

private:
    QPushButton* megse_;
    BusyIndicator& busy_;
};

} // namespace

BusyIndicator::BusyIndicator(QWidget* window, const QString& what, Stop stop)
    : window_(window), what_(what), stop_(stop)
{
    clock_.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyIndicator::~BusyIndicator()
{
    // Takes the label, bar and button along; null when no box was shown.
    delete box_;
    QApplication::restoreOverrideCursor();
}

void BusyIndicator::progress(double fraction)
{
    // lastEvents_ starts at 0, so calls in the first 30 ms return here too. A job may report every
    // small step at little more than the cost of reading the clock.
    const qint64 now = clock_.elapsed();
    if (now - lastEvents_ < kEventsEveryMs)
        return;
    lastEvents_ = now;
    if (!box_ && now >= kDelayMs)
        show();
    if (bar_) {
        // A range of 0 to 0 makes the bar run without a value; otherwise 0.25 becomes 250 of 1000.
        if (fraction < 0) {
            bar_->setRange(0, 0);
        } else {
            bar_->setRange(0, 1000);
            bar_->setValue(int(fraction * 1000));
        }
    }
    if (!megse_) {
        // Repaints and timers, but no keys or clicks: they wait for the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // The same, but for "Mégse"; what else came meanwhile is dropped.
    OnlyMegse filter(megse_, *this);
    qApp->installEventFilter(&filter);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&filter);
}

void BusyIndicator::showNow()
{
    if (!box_)
        show();
    if (bar_)
        bar_->setRange(0, 0);
    // Paints at once: a scheduled update would wait for events, which the long call that follows
    // does not run.
    if (box_)
        box_->repaint();
}

void BusyIndicator::show()
{
    // With the window gone, box_, bar_ and megse_ stay null, and progress() still runs events
    // without them.
    if (!window_)
        return;
    box_ = new QFrame(window_);
    box_->setObjectName(QStringLiteral("BusyIndicator"));
    box_->setFrameShape(QFrame::Box);
    box_->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(box_);
    label_ = new QLabel(what_, box_);
    bar_ = new QProgressBar(box_);
    bar_->setTextVisible(false);
    bar_->setFixedWidth(160);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    if (stop_ == Stop::ByMegse) {
        megse_ = new QPushButton(QStringLiteral("Mégse"), box_);
        megse_->setObjectName(QStringLiteral("BusyMegse"));
        megse_->setFocusPolicy(Qt::NoFocus);
        QObject::connect(megse_, &QPushButton::clicked, [this] { cancel(); });
        layout->addWidget(megse_);
    }
    place();
    box_->show();
    box_->raise();
}

void BusyIndicator::place()
{
    box_->adjustSize();
    const QSize size = box_->sizeHint().expandedTo(QSize(360, 0));
    box_->resize(size);
    // Centred, 40 pixels above the bottom edge: a 360 wide box in a 1000 wide window starts at x =
    // 320.
    box_->move((window_->width() - size.width()) / 2, window_->height() - size.height() - 40);
}

void BusyIndicator::runInBackground(const std::function<void()>& work)
{
    runInBackground(work, [this] { progress(-1); });
}

void BusyIndicator::runInBackground(const std::function<void()>& work, const std::function<void()>& meanwhile)
{
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread's function would end the program. It is stored
            // before `done` is set and read only after join().
            failure = std::current_exception();
        }
        done = true;
    });
    while (!done) {
        meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    worker.join();
    // The loop can end without having seen the last of the work, so the callback gets one more
    // turn, before any exception is rethrown.
    meanwhile();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vordex::gui
