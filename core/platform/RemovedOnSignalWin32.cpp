#include "core/platform/RemovedOnSignal.h"

#include "core/platform/RemovalSlots.h"

#include <mutex>
#include <windows.h>

namespace vordex {
namespace {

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
        removalTable().forEachRegistered([](const wchar_t* path) { DeleteFileW(path); });
        break;
    default:
        break;
    }
    return FALSE;
}

} // namespace

void installRemovalHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] { SetConsoleCtrlHandler(removeRegisteredFiles, TRUE); });
}

SignalsHeld::SignalsHeld() : saved_{} {}

SignalsHeld::~SignalsHeld() = default;

} // namespace vordex
