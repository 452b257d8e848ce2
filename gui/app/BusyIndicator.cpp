/*
 * Shows that long work is going on and keeps the window painting meanwhile. Work on the window's
 * own thread calls progress(), which creates the box once it is due and lets Qt handle events;
 * runInBackground() moves the work to another thread and by default makes those calls while it
 * waits. The wait cursor lasts from construction to destruction, so the object should live just as
 * long as the work.
 */
#include "gui/app/BusyIndicator.h"

#include <QApplication>
#include <QFrame>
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

} // namespace

BusyIndicator::BusyIndicator(QWidget* window, const QString& what) : window_(window), what_(what)
{
    clock_.start();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyIndicator::~BusyIndicator()
{
    delete box_;
    QApplication::restoreOverrideCursor();
}

void BusyIndicator::progress(double fraction)
{
    const qint64 now = clock_.elapsed();
    if (now - lastEvents_ < kEventsEveryMs)
        return;
    lastEvents_ = now;
    if (!box_ && now >= kDelayMs)
        show();
    if (bar_) {
        // A range of 0 to 0 is Qt's bar with no known end; otherwise 0.25 becomes 250 of 1000.
        if (fraction < 0) {
            bar_->setRange(0, 0);
        } else {
            bar_->setRange(0, 1000);
            bar_->setValue(int(fraction * 1000));
        }
    }
    // Repaints and timers, but no keys or clicks: they wait for the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BusyIndicator::showNow()
{
    if (!box_)
        show();
    if (bar_)
        bar_->setRange(0, 0);
    // repaint() draws at once, without waiting for the event loop, which the caller's long call
    // will hold up.
    if (box_)
        box_->repaint();
}

void BusyIndicator::show()
{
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
    place();
    box_->show();
    box_->raise();
}

void BusyIndicator::place()
{
    box_->adjustSize();
    // With a window of 1000 by 700 and a hint of 300 by 40, the box is 360 by 40 at (320, 620).
    const QSize size = box_->sizeHint().expandedTo(QSize(360, 0));
    box_->resize(size);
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
            failure = std::current_exception();
        }
        // Set last, after an exception too, so that the waiting loop ends; failure is read only
        // after join().
        done = true;
    });
    while (!done) {
        meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    worker.join();
    // This last round sees everything the finished work left behind, and runs before its exception
    // is passed on.
    meanwhile();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace vordex::gui
