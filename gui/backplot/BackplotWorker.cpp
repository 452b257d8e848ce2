/*
 * Runs one reading at a time on its own thread, taking jobs from a single slot, next_, that submit
 * fills. mutex_ guards the slot and stop_, and wake_ tells the thread that either changed.
 */
#include "gui/backplot/BackplotWorker.h"

#include "core/ncprogram/Summary.h"
#include "core/ncprogram/TeeSink.h"

#include <exception>

namespace vordex::gui {

BackplotWorker::BackplotWorker(Interpret interpret, std::function<void(PlotResult)> done)
    : interpret_(interpret ? std::move(interpret) : Interpret(nc::interpret)), done_(std::move(done))
{
    // Started in the body, when all members that run() uses exist.
    thread_ = std::thread([this] { run(); });
}

BackplotWorker::~BackplotWorker()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // A waiting job is dropped; join still waits for one being read.
        next_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void BackplotWorker::submit(std::string text, nc::InterpretOptions options, nc::SummaryOptions summary,
                            std::uint64_t generation)
{
    {
        std::lock_guard lock(mutex_);
        // Overwrites a job not yet taken, so only the newest text waits.
        next_ = Job{std::move(text), std::move(options), summary, generation};
    }
    wake_.notify_all();
}

void BackplotWorker::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || next_; });
            if (stop_)
                return;
            // Moved out under the lock, then read without it, so submit isn't held up.
            job = std::move(*next_);
            next_.reset();
        }
        PlotResult out;
        out.generation = job.generation;
        try {
            auto path = std::make_shared<nc::PathStore>();
            nc::SummarySink summary(job.summary);
            nc::TeeSink both(*path, summary);
            out.result = interpret_(job.text, job.options, both);
            out.summary = nc::summaryText(summary.summary(), out.result);
            path->finish();
            out.path = std::move(path);
        } catch (const std::exception& e) {
            // A failed reading still goes out with its generation, so the receiver can count it as
            // finished.
            out.path.reset();
            out.failure = e.what();
        }
        job.text = {};
        {
            std::lock_guard lock(mutex_);
            if (stop_)
                return;
        }
        done_(std::move(out));
    }
}

} // namespace vordex::gui
