#pragma once
// A temporary file removed when the program is stopped from outside: SIGINT,
// SIGTERM and SIGHUP on POSIX; Ctrl+C, Ctrl+Break and closing the console on
// Windows. The handler only deletes the registered files and then lets the
// signal take its default course. Signals the program ignores (nohup) stay
// ignored, and a handler someone else installed is left in place.
//
// A small fixed number of files can be registered at once; a file beyond
// that, or with an over-long name, is simply not removed on a signal.
// One definition per OS (RemovedOnSignalPosix.cpp, RemovedOnSignalWin32.cpp).

#include <cstddef>
#include <filesystem>

namespace vordex {

class RemovedOnSignal {
public:
    RemovedOnSignal() = default;
    explicit RemovedOnSignal(const std::filesystem::path& file) { add(file); }
    ~RemovedOnSignal() { release(); }
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

    // Registers `file`, releasing the one registered before.
    void add(const std::filesystem::path& file);
    // The file is no longer this object's: renamed into place, or removed.
    void release();

private:
    int slot_ = -1;
};

// Holds back, for as long as it lives, the signals that remove files: a file
// created and registered under it is never found created but unregistered.
// On POSIX it blocks SIGINT, SIGTERM and SIGHUP for the calling thread; on
// Windows it does nothing (the console's handler runs on a thread of its own).
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    alignas(std::max_align_t) unsigned char saved_[128];  // the thread's signal mask before (POSIX)
};

} // namespace vordex
