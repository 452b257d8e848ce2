#include "core/platform/SerialBackend.h"

#include "core/platform/CallWithin.h"
#include "core/platform/SerialDcb.h"
#include "core/platform/WideText.h"

#include <windows.h>

namespace vordex {
namespace {

// A failed ReadFile or WriteFile: the device went away or broke.
OsError ioError(DWORD code)
{
    switch (code) {
    case ERROR_BAD_COMMAND:
    case ERROR_OPERATION_ABORTED:
    case ERROR_INVALID_HANDLE:
    case ERROR_DEVICE_REMOVED: return OsError::Io;
    // A code with no closer meaning still came from failed I/O, so Other is narrowed to Io.
    default: {
        const OsError error = osErrorFromSystemCode(code);
        return error == OsError::Other ? OsError::Io : error;
    }
    }
}

// A handle on the port, or the system's code for why not.
struct Opened {
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD code = 0;
};

Opened openPort(const std::wstring& device)
{
    Opened opened;
    opened.handle = ::CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened.handle == INVALID_HANDLE_VALUE)
        opened.code = ::GetLastError();
    return opened;
}

DWORD waitMilliseconds(std::chrono::milliseconds wait)
{
    // Negative waits become 0; cast directly, -1 would turn into 4294967295 ms.
    return wait.count() <= 0 ? 0 : static_cast<DWORD>(wait.count());
}

class Win32SerialBackend : public SerialBackend {
public:
    ~Win32SerialBackend() override { close(); }

    OsError open(const std::string& device) override
    {
        close();
        // A port that does not answer can hold CreateFile for long: the
        // open has a deadline, and a handle that comes after it is closed.
        const std::optional<Opened> opened = callWithin<Opened>(
            std::chrono::steady_clock::now() + kSerialOpenWithin, [wide = utf8ToWide(device)] { return openPort(wide); },
            [](Opened late) {
                if (late.handle != INVALID_HANDLE_VALUE)
                    ::CloseHandle(late.handle);
            });
        if (!opened)
            return lastError_ = OsError::NoAnswer;
        if (opened->handle == INVALID_HANDLE_VALUE) {
            // An existing port opened without sharing: another program has it.
            const DWORD code = opened->code;
            return lastError_ = code == ERROR_ACCESS_DENIED ? OsError::InUse : osErrorFromSystemCode(code);
        }
        handle_ = opened->handle;
        failed_ = OsError::None;
        refusal_ = LineRefusal::None;
        unsent_ = 0;
        timeoutsSet_ = false;
        return OsError::None;
    }

    OsError configure(const LineSettings& settings) override
    {
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!isOpen() || !::GetCommState(handle_, &dcb))
            return lastError_ = isOpen() ? osErrorFromSystemCode(::GetLastError()) : OsError::NotFound;
        refusal_ = LineRefusal::None;
        lineSettingsToDcb(settings, dcb);
        if (!::SetCommState(handle_, &dcb)) {
            const DWORD code = ::GetLastError();
            // The driver says no more than that a parameter is wrong: when
            // the same block at a common rate is taken, the rate was refused.
            dcb.BaudRate = 9600;
            if (code == ERROR_INVALID_PARAMETER && settings.baud != 9600 && ::SetCommState(handle_, &dcb)) {
                refusal_ = LineRefusal::Speed;
                return lastError_ = OsError::Other;
            }
            return lastError_ = osErrorFromSystemCode(code);
        }
        return OsError::None;
    }

    OsError setQueueSizes(std::uint32_t bytes) override
    {
        if (!isOpen() || !::SetupComm(handle_, bytes, bytes))
            return lastError_ = isOpen() ? osErrorFromSystemCode(::GetLastError()) : OsError::NotFound;
        return OsError::None;
    }

    PortIo write(std::uint8_t byte, std::chrono::milliseconds wait) override
    {
        COMMTIMEOUTS t = timeouts_;
        t.WriteTotalTimeoutMultiplier = 0;
        // A multiplier and constant of 0 would mean no time-out at all, and a held line would
        // block the write forever. So a wait of 0 becomes 1 ms.
        t.WriteTotalTimeoutConstant = waitMilliseconds(wait) == 0 ? 1 : waitMilliseconds(wait);
        if (!ready(t))
            return PortIo::Failed;
        DWORD written = 0;
        if (!::WriteFile(handle_, &byte, 1, &written, nullptr)) {
            // Some drivers report the time-out as an error.
            const DWORD code = ::GetLastError();
            return code == ERROR_SEM_TIMEOUT ? PortIo::TimedOut : fail(code);
        }
        // WriteFile also succeeds when the time runs out, and then the count stays 0.
        return written == 1 ? PortIo::Done : PortIo::TimedOut;
    }

    PortIo read(std::uint8_t& byte, std::chrono::milliseconds wait) override
    {
        // MAXDWORD interval and multiplier: return at once with a byte that
        // waits, else wait up to the constant for the first one.
        COMMTIMEOUTS t = timeouts_;
        t.ReadIntervalTimeout = MAXDWORD;
        // A wait of 250 gives MAXDWORD, MAXDWORD, 250. A wait of 0 gives MAXDWORD, 0, 0, which
        // returns at once even with nothing received.
        t.ReadTotalTimeoutMultiplier = waitMilliseconds(wait) == 0 ? 0 : MAXDWORD;
        t.ReadTotalTimeoutConstant = waitMilliseconds(wait);
        if (!ready(t))
            return PortIo::Failed;
        DWORD got = 0;
        if (!::ReadFile(handle_, &byte, 1, &got, nullptr))
            return fail(::GetLastError());
        return got == 1 ? PortIo::Done : PortIo::TimedOut;
    }

    void discard() override
    {
        // The abort flags also end reads and writes still pending in the driver; the clear flags
        // empty its two queues.
        if (isOpen())
            ::PurgeComm(handle_, PURGE_RXCLEAR | PURGE_TXCLEAR | PURGE_RXABORT | PURGE_TXABORT);
    }

    OsError lastError() const override { return lastError_; }
    LineRefusal lastRefusal() const override { return refusal_; }
    std::optional<std::uint64_t> unsentAtFailure() const override { return unsent_; }

    void close() override
    {
        if (isOpen())
            ::CloseHandle(handle_);
        // Marks the port closed, so a second close() does nothing and later reads and writes
        // report NotFound.
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

    // Open, not failed before, and the time-outs applied (only when they
    // differ from the last ones).
    bool ready(const COMMTIMEOUTS& t)
    {
        if (!isOpen() || failed_ != OsError::None) {
            lastError_ = isOpen() ? failed_ : OsError::NotFound;
            return false;
        }
        // Read and write each start from timeouts_ and change just their own fields. Alternating
        // them with steady waits therefore settles on one set and saves a system call per byte.
        const bool same = timeoutsSet_ && t.ReadIntervalTimeout == timeouts_.ReadIntervalTimeout
                          && t.ReadTotalTimeoutMultiplier == timeouts_.ReadTotalTimeoutMultiplier
                          && t.ReadTotalTimeoutConstant == timeouts_.ReadTotalTimeoutConstant
                          && t.WriteTotalTimeoutMultiplier == timeouts_.WriteTotalTimeoutMultiplier
                          && t.WriteTotalTimeoutConstant == timeouts_.WriteTotalTimeoutConstant;
        if (same)
            return true;
        COMMTIMEOUTS copy = t;
        if (!::SetCommTimeouts(handle_, &copy)) {
            fail(::GetLastError());
            return false;
        }
        // Remembered after success alone, so the cache matches what the port really uses.
        timeouts_ = t;
        timeoutsSet_ = true;
        return true;
    }

    PortIo fail(DWORD code)
    {
        // What the driver still held to send never left; a device that has
        // gone cannot say how much that was.
        DWORD errors = 0;
        COMSTAT status{};
        unsent_ = ::ClearCommError(handle_, &errors, &status) ? std::optional<std::uint64_t>(status.cbOutQue)
                                                              : std::nullopt;
        failed_ = ioError(code);
        lastError_ = failed_;
        return PortIo::Failed;
    }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    COMMTIMEOUTS timeouts_{};
    bool timeoutsSet_ = false;
    OsError failed_ = OsError::None;
    OsError lastError_ = OsError::None;
    LineRefusal refusal_ = LineRefusal::None;
    std::optional<std::uint64_t> unsent_ = 0;
};

} // namespace

std::unique_ptr<SerialBackend> makeOsSerialBackend() { return std::make_unique<Win32SerialBackend>(); }

std::string defaultSerialDevice(int comNumber) { return "\\\\.\\COM" + std::to_string(comNumber); }

} // namespace vordex
