#pragma once
// Failures of the operating system as data: each OS's error codes map to one
// enum, and one table turns the enum into the reason line that messages add,
// the same text on every OS.

#include <string>
#include <system_error>

namespace vordex {

enum class OsError {
    None,
    NotFound,      // no such file or folder, or a folder on the way is missing
    AccessDenied,  // the rights of the user do not allow it
    ReadOnly,      // the file or the medium is write-protected
    DiskFull,      // no room left (or the user's quota is used up)
    IsDirectory,   // a folder where a file was expected
    InvalidName,   // characters a file name may not hold
    NameTooLong,
    LinkLoop,      // symbolic links that lead round in a circle, or too long a chain of them
    InUse,         // another program holds the file
    Io,            // the device failed to read or write
    NoAnswer,      // the device did not answer in time
    // A network port (tcp://HOST:PORT, rfc2217://HOST:PORT):
    HostNotFound,     // the host name does not resolve
    Refused,          // nothing listens on the port, or the host turned the connection down
    Unreachable,      // no route to the host or its network
    ConnectTimedOut,  // the host did not answer the connection in time
    ClosedByPeer,     // the other end closed or reset the connection
    InvalidAddress,   // not HOST:PORT, or a port outside 1 to 65535
    NoComPortOption,  // the server does not take the line settings over the connection
    Other,
};

// The OS's own error codes: errno on POSIX, GetLastError() and the registry
// functions' results on Windows. One definition per OS.
OsError osErrorFromSystemCode(unsigned long code);

// The C runtime's errno after a failed FILE* call: the same names on every OS.
OsError osErrorFromErrno(int code);

// An error reported through the standard library (std::filesystem).
OsError osErrorFromErrorCode(const std::error_code& error);

// The reason line, in Hungarian: one full sentence. Empty for None.
const char* osErrorText(OsError error);

} // namespace vordex
