#pragma once
// The table behind RemovedOnSignal, shared by the OS handlers: names are put
// in and taken out by the program and read by a signal or console handler
// that may run at any moment, so the table is fixed in size and lock-free.

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>

namespace vordex {

template <class Char>
class RemovalSlots {
public:
    static constexpr int kSlots = 16;
    static constexpr std::size_t kPathRoom = 4096;

    // The slot now holding `name`, or -1 when the name is too long or every
    // slot is taken (the file is then simply not removed on a signal).
    int add(const std::basic_string<Char>& name)
    {
        static_assert(std::atomic<int>::is_always_lock_free);
        if (name.size() >= kPathRoom)
            return -1;
        for (int i = 0; i < kSlots; ++i) {
            int expected = Free;
            if (slots_[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) {
                name.copy(slots_[i].path, name.size());
                slots_[i].path[name.size()] = Char{};
                slots_[i].state.store(Registered, std::memory_order_release);
                return i;
            }
        }
        return -1;
    }

    void release(int slot) { slots_[slot].state.store(Free, std::memory_order_release); }

    // Calls remove(path) for every registered name: atomics only, so it may
    // run inside a signal handler.
    template <class Remove>
    void forEachRegistered(Remove remove)
    {
        for (Slot& slot : slots_)
            if (slot.state.load(std::memory_order_acquire) == Registered)
                remove(slot.path);
    }

private:
    enum State : int { Free, Filling, Registered };
    struct Slot {
        std::atomic<int> state{Free};
        Char path[kPathRoom]{};
    };
    Slot slots_[kSlots];
};

// The one table of the program, in the OS's own file-name characters.
using RemovalTable = RemovalSlots<std::filesystem::path::value_type>;
RemovalTable& removalTable();

// Installs the OS's handler that empties the table, once; each OS file has
// its own.
void installRemovalHandlers();

} // namespace vordex
