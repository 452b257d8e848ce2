#include "core/platform/SerialSpeed.h"

#include <cerrno>

#ifdef __linux__
// Only the kernel's own definitions here: <termios.h> and <sys/ioctl.h>
// declare a struct termios of their own that clashes with these.
#include <asm/ioctls.h>
#include <asm/termbits.h>

extern "C" int ioctl(int fd, unsigned long request, ...);
#endif

namespace vordex {

#ifdef __linux__

bool anySpeedSupported() { return true; }

bool setAnySpeed(int fd, std::uint32_t baud)
{
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return false;
    t.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ospeed = baud;
    t.c_ispeed = baud;
    return ioctl(fd, TCSETS2, &t) == 0;
}

bool speedInForce(int fd, std::uint32_t& baud)
{
    termios2 t{};
    if (ioctl(fd, TCGETS2, &t) != 0)
        return false;
    baud = t.c_ospeed;
    return true;
}

#else

bool anySpeedSupported() { return false; }

bool setAnySpeed(int, std::uint32_t)
{
    errno = EINVAL;
    return false;
}

bool speedInForce(int, std::uint32_t&) { return false; }

#endif

} // namespace vordex
