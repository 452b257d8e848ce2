#pragma once
// Line settings as a Windows device-control block (Windows only). Windows
// drivers implement XON/XOFF and the handshake themselves, so the block
// carries the flow control as well.

#include "core/platform/SerialBackend.h"

#include <windows.h>

namespace vordex {

// Writes speed, character format and flow control over `dcb`, leaving its
// other fields (DCBlength, the queue limits) as GetCommState gave them.
void lineSettingsToDcb(const LineSettings& settings, DCB& dcb);

} // namespace vordex
