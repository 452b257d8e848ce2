#include "core/platform/SerialDcb.h"

namespace vordex {

void lineSettingsToDcb(const LineSettings& s, DCB& dcb)
{
    dcb.BaudRate = s.baud;
    dcb.ByteSize = s.dataBits;
    dcb.Parity = s.parity == 'e' ? EVENPARITY : s.parity == 'o' ? ODDPARITY : NOPARITY;
    // Five data bits with "two" stop bits is 1.5 on the line, as on a UART
    // driven by termios; Windows refuses TWOSTOPBITS with five bits.
    dcb.StopBits = s.stopBits == 1 ? ONESTOPBIT : s.dataBits == 5 ? ONE5STOPBITS : TWOSTOPBITS;
    dcb.fBinary = TRUE;
    dcb.fParity = s.parity != 'n';
    const bool xonXoff = s.flow == FlowControl::XonXoff;
    const bool hardware = s.flow == FlowControl::Hardware;
    dcb.fOutX = xonXoff;
    dcb.fInX = xonXoff;
    dcb.XonChar = static_cast<char>(kXon);
    dcb.XoffChar = static_cast<char>(kXoff);
    dcb.fOutxCtsFlow = hardware;
    dcb.fRtsControl = hardware ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
}

} // namespace vordex
