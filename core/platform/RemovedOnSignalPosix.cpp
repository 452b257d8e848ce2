#include "core/platform/RemovedOnSignal.h"

#include "core/platform/RemovalSlots.h"

#include <csignal>
#include <mutex>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace vordex {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Async-signal-safe: atomics, unlink, signal and raise only. The signal is
// blocked while the handler runs, so the raise takes effect, with the default
// action, as soon as it returns.
extern "C" void removeRegisteredFiles(int signal)
{
    removalTable().forEachRegistered([](const char* path) { ::unlink(path); });
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void installRemovalHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int signal : kSignals) {
            struct sigaction old {};
            if (::sigaction(signal, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0
                || old.sa_handler != SIG_DFL)
                continue;
            struct sigaction action {};
            action.sa_handler = removeRegisteredFiles;
            sigemptyset(&action.sa_mask);
            for (int other : kSignals)
                sigaddset(&action.sa_mask, other);
            ::sigaction(signal, &action, nullptr);
        }
    });
}

SignalsHeld::SignalsHeld()
{
    static_assert(sizeof(sigset_t) <= sizeof(saved_));
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kSignals)
        sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, reinterpret_cast<sigset_t*>(saved_));
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, reinterpret_cast<sigset_t*>(saved_), nullptr); }

} // namespace vordex
