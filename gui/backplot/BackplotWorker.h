#pragma once
// Reads the NC program for the backplot on a thread of its own, so typing
// in the editor never waits for it. A new text given while one is being
// read is read next; texts given meanwhile in between are skipped.

#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/PathStore.h"
#include "core/ncprogram/Summary.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vordex::gui {

struct PlotResult {
    std::uint64_t generation = 0;
    std::shared_ptr<const nc::PathStore> path;
    nc::InterpretResult result;
    std::string summary;  // as vordex-cli plot --summary gives it
    std::string failure;  // why nothing could be read (out of memory)
};

// What reads a program into a sink: the interpreter (a test may slow it).
using Interpret = std::function<nc::InterpretResult(std::string_view, const nc::InterpretOptions&, nc::MotionSink&)>;

class BackplotWorker {
public:
    // `done` is called on the worker's thread: it must not touch widgets,
    // only hand the result over (a queued call).
    BackplotWorker(Interpret interpret, std::function<void(PlotResult)> done);
    ~BackplotWorker();
    BackplotWorker(const BackplotWorker&) = delete;
    BackplotWorker& operator=(const BackplotWorker&) = delete;

    void submit(std::string text, nc::InterpretOptions options, nc::SummaryOptions summary, std::uint64_t generation);

private:
    struct Job {
        std::string text;
        nc::InterpretOptions options;
        nc::SummaryOptions summary;
        std::uint64_t generation = 0;
    };
    void run();

    Interpret interpret_;
    std::function<void(PlotResult)> done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> next_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace vordex::gui
