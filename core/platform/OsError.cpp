/*
 * Brings error numbers from different sources down to one enum and gives each value its Hungarian
 * sentence. osErrorFromErrorCode() looks at the category of a standard library error and passes
 * the number to the errno table here or to the per-OS osErrorFromSystemCode(). Codes without an
 * entry end as Other, so a caller gets a usable reason in every case. The functions keep no state.
 */
#include "core/platform/OsError.h"

#include <cerrno>

namespace vordex {

OsError osErrorFromErrno(int code)
{
    // Meant for file calls: socket codes such as ECONNREFUSED have no entry and give Other. EDQUOT
    // is missing too, as the POSIX osErrorFromSystemCode() turns it into DiskFull before coming
    // here.
    switch (code) {
    case 0: return OsError::None;
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV: return OsError::NotFound;
    case EACCES:
    case EPERM: return OsError::AccessDenied;
    case EROFS: return OsError::ReadOnly;
    case ENOSPC:
    case EFBIG: return OsError::DiskFull;
    case EISDIR: return OsError::IsDirectory;
    case EILSEQ:
    case EINVAL: return OsError::InvalidName;
    case ENAMETOOLONG: return OsError::NameTooLong;
    case ELOOP: return OsError::LinkLoop;
    case EBUSY:
    case ETXTBSY: return OsError::InUse;
    case EIO: return OsError::Io;
    default: return OsError::Other;
    }
}

OsError osErrorFromErrorCode(const std::error_code& error)
{
    if (!error)
        return OsError::None;
    // The number means nothing without its category: 5 is EIO as an errno value, but "access
    // denied" among the Windows system codes.
    if (error.category() == std::generic_category())
        return osErrorFromErrno(error.value());
    if (error.category() == std::system_category())
        return osErrorFromSystemCode(static_cast<unsigned long>(error.value()));
    // Other categories, such as that of the iostreams, number their errors in their own way.
    return OsError::Other;
}

// The texts are string literals: valid for the whole run, and not to be freed.
const char* osErrorText(OsError error)
{
    switch (error) {
    case OsError::None: return "";
    case OsError::NotFound: return "Az állomány vagy a könyvtár nem létezik.";
    case OsError::AccessDenied: return "Nincs jogosultság a művelethez.";
    case OsError::ReadOnly: return "Az állomány vagy a lemez írásvédett.";
    case OsError::DiskFull: return "Nincs elég hely a lemezen.";
    case OsError::IsDirectory: return "Ez könyvtár, nem állomány.";
    case OsError::InvalidName: return "Az állomány neve érvénytelen karaktert tartalmaz.";
    case OsError::NameTooLong: return "Az állomány neve vagy elérési útja túl hosszú.";
    case OsError::LinkLoop: return "A szimbolikus hivatkozások körbeérnek vagy túl hosszú láncot alkotnak.";
    case OsError::InUse: return "Az állományt egy másik program használja.";
    case OsError::Io: return "Az eszköz olvasása vagy írása nem sikerült.";
    case OsError::NoAnswer: return "Az eszköz nem válaszolt időben.";
    case OsError::HostNotFound: return "A gép neve nem található.";
    case OsError::Refused: return "A kapcsolatot a másik fél elutasította.";
    case OsError::Unreachable: return "A gép nem érhető el.";
    case OsError::ConnectTimedOut: return "A kapcsolódás ideje lejárt.";
    case OsError::ClosedByPeer: return "A kapcsolatot a másik fél bezárta.";
    case OsError::InvalidAddress:
        return "A hálózati port címe érvénytelen: tcp://GÉP:PORT vagy rfc2217://GÉP:PORT alakú legyen, "
               "a port 1 és 65535 közötti szám.";
    case OsError::NoComPortOption:
        return "A hálózati eszköz nem fogadja a vonal beállításait (RFC 2217): állítsa telnet/RFC 2217 módba, "
               "vagy nevezze a portot tcp:// alakban.";
    // Shares the last line with values outside the enum. With no default label, compilers can warn
    // when a new enumerator has no text.
    case OsError::Other: break;
    }
    return "Ismeretlen rendszerhiba.";
}

} // namespace vordex
