/*
 * Turns line settings into termios flags in two stages: speed, data bits, stop bits and parity are
 * checked first, then the flags are built on a copy of the caller's structure. That copy is handed
 * back as the last step, so a refusal at any point leaves the caller's structure as it was. Flags
 * and control characters not named here keep the values the caller passed in.
 */
#include "core/platform/SerialTermios.h"

namespace vordex {

speed_t termiosSpeed(std::uint32_t baud)
{
    switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
#ifdef B460800
    // Not every platform's termios.h defines this constant; where it is absent the rate falls
    // through to B0 and the settings are refused.
    case 460800: return B460800;
#endif
#ifdef B921600
    case 921600: return B921600;
#endif
    default: return B0;
    }
}

bool lineSettingsToTermios(const LineSettings& s, termios& t)
{
    const speed_t speed = termiosSpeed(s.baud);
    tcflag_t size = 0;
    switch (s.dataBits) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return false;
    }
    if (speed == B0 || (s.stopBits != 1 && s.stopBits != 2)
        || (s.parity != 'n' && s.parity != 'e' && s.parity != 'o'))
        return false;

    termios r = t;
    // Raw: bytes pass unchanged both ways; parity errors are not checked,
    // so a byte is never dropped or replaced on its way in.
    r.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL
                                        | IXON | IXOFF | IXANY | INPCK);
    r.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    r.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    r.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // The character size is a field of several bits, so the old size had to be cleared before this
    // OR. CLOCAL ignores the modem status lines and CREAD enables the receiver.
    r.c_cflag |= size | CLOCAL | CREAD;
    if (s.parity != 'n')
        r.c_cflag |= PARENB;
    // Odd parity needs both flags: 'e' sets PARENB alone, 'o' sets PARENB and PARODD.
    if (s.parity == 'o')
        r.c_cflag |= PARODD;
    if (s.stopBits == 2)
        r.c_cflag |= CSTOPB;
    if (s.flow == FlowControl::Hardware)
        r.c_cflag |= CRTSCTS;
    if (s.flow == FlowControl::XonXoff)
        r.c_iflag |= IXOFF;
    r.c_cc[VSTART] = kXon;
    r.c_cc[VSTOP] = kXoff;
    // A blocking read waits for at least one byte, with no timeout.
    r.c_cc[VMIN] = 1;
    r.c_cc[VTIME] = 0;
    if (cfsetispeed(&r, speed) != 0 || cfsetospeed(&r, speed) != 0)
        return false;
    t = r;
    return true;
}

} // namespace vordex
