#include "cli/StopRequest.h"

#include <atomic>
#include <csignal>

namespace vordex::cli {
namespace {

using Handler = void (*)(int);

std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int kSignals[] = {SIGINT, SIGTERM};
// Written before the handler is installed, only read by it.
Handler previous[2] = {SIG_DFL, SIG_DFL};

Handler previousOf(int signal) { return previous[signal == SIGINT ? 0 : 1]; }

extern "C" void requestStop(int signal)
{
    stopRequested = true;
    std::signal(signal, previousOf(signal));
}

} // namespace

StopRequest::StopRequest()
{
    stopRequested = false;
    for (int i = 0; i < 2; ++i) {
        const Handler old = std::signal(kSignals[i], requestStop);
        previous[i] = old == SIG_ERR ? SIG_DFL : old;
        // A signal the program was told to ignore (nohup) stays ignored.
        if (old == SIG_IGN)
            std::signal(kSignals[i], SIG_IGN);
    }
}

StopRequest::~StopRequest()
{
    for (int i = 0; i < 2; ++i)
        std::signal(kSignals[i], previous[i]);
}

bool StopRequest::requested() const { return stopRequested; }

} // namespace vordex::cli
