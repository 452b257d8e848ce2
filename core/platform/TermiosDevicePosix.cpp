#include "core/platform/TermiosDevice.h"

#include "core/platform/CallWithin.h"
#include "core/platform/SerialSpeed.h"
#include "core/platform/SerialTermios.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vordex {
namespace {

// The slave side of a pseudo-terminal (a virtual port such as socat's). It
// has no character frame: it always passes 8 bits with no parity bit, and it
// keeps no count of the bytes that wait for the far end.
bool isPseudoTerminal(int fd)
{
#ifdef __linux__
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const unsigned int m = major(st.st_rdev);
    return (m >= 136 && m <= 143) || m == 3;  // Unix98 and old BSD-style slaves
#else
    (void)fd;
    return false;
#endif
}

// A speed the driver reports as in force counts as the one asked for within
// 2 %: what a UART's divider comes to, and what the far end still reads.
bool closeEnough(std::uint32_t actual, std::uint32_t wanted)
{
    const std::uint64_t diff = actual > wanted ? actual - wanted : wanted - actual;
    return diff * 50 <= wanted;
}

// The part of the requested termios frame that `got` does not hold.
LineRefusal frameRefusal(const termios& wanted, const termios& got)
{
    if ((wanted.c_cflag & CSIZE) != (got.c_cflag & CSIZE))
        return LineRefusal::DataBits;
    if ((wanted.c_cflag & (PARENB | PARODD)) != (got.c_cflag & (PARENB | PARODD)))
        return LineRefusal::Parity;
    if ((wanted.c_cflag & CSTOPB) != (got.c_cflag & CSTOPB))
        return LineRefusal::StopBits;
    if ((wanted.c_cflag & CRTSCTS) != (got.c_cflag & CRTSCTS)
        || (wanted.c_iflag & (IXON | IXOFF)) != (got.c_iflag & (IXON | IXOFF)))
        return LineRefusal::Flow;
    return LineRefusal::None;
}

// A device opened and taken for exclusive use, or why not.
struct Taken {
    int fd = -1;
    bool pty = false;
    OsError error = OsError::None;
};

// The part of an open that may hang in a driver. O_NONBLOCK keeps the open
// itself from waiting for the carrier, and stays on: every read and write
// of the line waits in poll() with its own deadline, where a blocking write
// on a held line would wait for good.
Taken take(const std::string& name)
{
    Taken taken;
    const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        taken.error = osErrorFromErrno(errno);
        return taken;
    }
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        taken.error = OsError::NotFound;  // not a serial device
    // TIOCEXCL keeps other users out, but not root: the lock stops a
    // second Vordex, or any program that locks the device, in any case.
    // The flag stays on the device until cleared (close() does) or its
    // last user closes it. A virtual port's other side keeps it open, so
    // a Vordex that was killed would leave it locked for good: there the
    // lock alone keeps a second user out (it goes with the process).
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        taken.error = errno == EWOULDBLOCK ? OsError::InUse : osErrorFromErrno(errno);
    else if (!isPseudoTerminal(fd) && ::ioctl(fd, TIOCEXCL) != 0)
        taken.error = osErrorFromErrno(errno);
    if (taken.error != OsError::None) {
        ::close(fd);
        return taken;
    }
    taken.fd = fd;
    taken.pty = isPseudoTerminal(fd);
    return taken;
}

// Closing the descriptor releases the lock, but not the exclusive use: that
// flag belongs to the device and would keep every other user out, this
// program's next open as well.
void clearExclusive(int fd) { ::ioctl(fd, TIOCNXCL); }

} // namespace

TermiosDevice::~TermiosDevice() { close(); }

void TermiosDevice::release(int fd) { clearExclusive(fd); }

OsError TermiosDevice::open(const std::string& name, Clock::time_point deadline)
{
    close();
    const std::optional<Taken> taken = callWithin<Taken>(
        deadline, [name] { return take(name); },
        [](Taken late) {
            if (late.fd >= 0) {
                clearExclusive(late.fd);
                ::close(late.fd);
            }
        });
    if (!taken)
        return OsError::NoAnswer;
    if (taken->error != OsError::None)
        return taken->error;
    pty_ = taken->pty;
    return adopt(taken->fd);
}

OsError TermiosDevice::configure(const LineSettings& settings, LineRefusal& refusal)
{
    const auto refuse = [&refusal](LineRefusal r) {
        refusal = r;
        return OsError::Other;
    };
    const int fd = descriptor();
    termios t{};
    if (fd < 0)
        return OsError::NotFound;
    if (::tcgetattr(fd, &t) != 0)
        return osErrorFromErrno(errno);
    LineSettings mapped = settings;
    // A rate with no termios constant is set on its own below; the
    // frame goes first with a placeholder rate.
    const bool anySpeed = termiosSpeed(settings.baud) == B0;
    if (anySpeed && !anySpeedSupported())
        return refuse(LineRefusal::Speed);
    if (anySpeed)
        mapped.baud = 9600;
    // A pseudo-terminal has no character frame: it always carries 8 bits
    // with no parity. Asked for what it keeps, it takes any setting the
    // same way every time.
    if (pty_) {
        mapped.dataBits = 8;
        mapped.parity = 'n';
    }
    if (!lineSettingsToTermios(mapped, t))
        return refuse(LineRefusal::None);
    // EINVAL: the C library found the driver kept only part of it; what
    // is in force tells which part.
    if (::tcsetattr(fd, TCSANOW, &t) != 0 && errno != EINVAL)
        return osErrorFromErrno(errno);
    if (anySpeed && !setAnySpeed(fd, settings.baud))
        return errno == EINVAL ? refuse(LineRefusal::Speed) : osErrorFromErrno(errno);
    termios got{};
    if (::tcgetattr(fd, &got) != 0)
        return osErrorFromErrno(errno);
    std::uint32_t speed = 0;
    if (speedInForce(fd, speed) ? !closeEnough(speed, settings.baud) : cfgetospeed(&got) != cfgetospeed(&t))
        return refuse(LineRefusal::Speed);
    if (const LineRefusal frame = frameRefusal(t, got); frame != LineRefusal::None)
        return refuse(frame);
    return OsError::None;
}

std::optional<std::size_t> TermiosDevice::queued() const
{
    int queued = 0;
    if (::ioctl(descriptor(), TIOCOUTQ, &queued) != 0 || queued < 0)
        return std::nullopt;
    return static_cast<std::size_t>(queued);
}

// A pseudo-terminal cannot tell how much that is, nor can a device that has
// gone.
std::optional<std::uint64_t> TermiosDevice::unsentAfterFailure() const
{
    if (pty_)
        return std::nullopt;
    return queued();
}

void TermiosDevice::flush()
{
    if (descriptor() >= 0)
        ::tcflush(descriptor(), TCIOFLUSH);
}

} // namespace vordex
