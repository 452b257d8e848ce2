/*
 * Sorts Windows error codes into OsError with one switch. Several codes share a reason, since the
 * user needs to know what to do and not which call failed; a code that is not listed becomes
 * Other.
 */
#include "core/platform/OsError.h"

#include <windows.h>

namespace vordex {
namespace {

// Newer than the headers of every compiler that builds this.
constexpr DWORD kDirectoryNotSupported = 336;   // ERROR_DIRECTORY_NOT_SUPPORTED
constexpr DWORD kDiskQuotaExceeded = 1295;      // ERROR_DISK_QUOTA_EXCEEDED

} // namespace

// GetLastError() codes, which the registry functions return as well.
OsError osErrorFromSystemCode(unsigned long code)
{
    switch (code) {
    case ERROR_SUCCESS: return OsError::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DEV_NOT_EXIST:
    // A drive without a medium reports not ready, which counts here as a place that does not
    // exist.
    case ERROR_NOT_READY: return OsError::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD: return OsError::AccessDenied;
    case ERROR_WRITE_PROTECT: return OsError::ReadOnly;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded: return OsError::DiskFull;
    case kDirectoryNotSupported: return OsError::IsDirectory;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    // Raised when the bytes of a name cannot be converted to UTF-16.
    case ERROR_NO_UNICODE_TRANSLATION: return OsError::InvalidName;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW: return OsError::NameTooLong;
    case ERROR_CANT_RESOLVE_FILENAME: return OsError::LinkLoop;
    case ERROR_SHARING_VIOLATION:
    // Another process has locked part of the file, which to the user is the same as having it
    // open.
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY: return OsError::InUse;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return OsError::Io;
    default: return OsError::Other;
    }
}

} // namespace vordex
