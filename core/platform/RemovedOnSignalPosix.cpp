#include "core/platform/RemovedOnSignal.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <signal.h>
#include <unistd.h>

namespace vordex {
namespace {

enum SlotState : int { Free, Filling, Registered };

struct Slot {
    std::atomic<int> state{Free};
    char path[4096];
};

constexpr int kSlots = 16;
Slot slots[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Async-signal-safe: atomics, unlink, signal and raise only. The signal is
// blocked while the handler runs, so the raise takes effect, with the default
// action, as soon as it returns.
extern "C" void removeRegisteredFiles(int signal)
{
    for (Slot& slot : slots)
        if (slot.state.load(std::memory_order_acquire) == Registered)
            ::unlink(slot.path);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static_assert(std::atomic<int>::is_always_lock_free);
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

} // namespace

void RemovedOnSignal::add(const std::filesystem::path& file)
{
    release();
    const std::string& name = file.native();
    if (name.size() >= sizeof Slot::path)
        return;
    installHandlers();
    for (int i = 0; i < kSlots; ++i) {
        int expected = Free;
        if (slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) {
            std::memcpy(slots[i].path, name.c_str(), name.size() + 1);
            slots[i].state.store(Registered, std::memory_order_release);
            slot_ = i;
            return;
        }
    }
}

void RemovedOnSignal::release()
{
    if (slot_ < 0)
        return;
    slots[slot_].state.store(Free, std::memory_order_release);
    slot_ = -1;
}

} // namespace vordex
