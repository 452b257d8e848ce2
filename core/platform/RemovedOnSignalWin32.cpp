#include "core/platform/RemovedOnSignal.h"

#include <atomic>
#include <cwchar>
#include <mutex>
#include <windows.h>

namespace vordex {
namespace {

enum SlotState : int { Free, Filling, Registered };

struct Slot {
    std::atomic<int> state{Free};
    wchar_t path[4096];
};

constexpr int kSlots = 16;
Slot slots[kSlots];

// Runs on a thread of its own while the program goes on; the files were
// created with delete sharing (createNewFile), so they can be deleted while
// still open. FALSE lets the default handler end the process.
BOOL WINAPI removeRegisteredFiles(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        for (Slot& slot : slots)
            if (slot.state.load(std::memory_order_acquire) == Registered)
                DeleteFileW(slot.path);
        break;
    default:
        break;
    }
    return FALSE;
}

void installHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { SetConsoleCtrlHandler(removeRegisteredFiles, TRUE); });
}

} // namespace

void RemovedOnSignal::add(const std::filesystem::path& file)
{
    release();
    const std::wstring& name = file.native();
    if (name.size() >= sizeof Slot::path / sizeof(wchar_t))
        return;
    installHandler();
    for (int i = 0; i < kSlots; ++i) {
        int expected = Free;
        if (slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) {
            std::wmemcpy(slots[i].path, name.c_str(), name.size() + 1);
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
