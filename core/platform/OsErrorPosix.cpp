#include "core/platform/OsError.h"

#include <cerrno>

namespace vordex {

// The system's codes are errno values; a used-up disk quota is a full disk to
// the user.
OsError osErrorFromSystemCode(unsigned long code)
{
    if (code == EDQUOT)
        return OsError::DiskFull;
    return osErrorFromErrno(static_cast<int>(code));
}

} // namespace vordex
