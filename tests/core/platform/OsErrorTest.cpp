/*
 * Checks how system failures become an OsError and then the Hungarian reason line shown to the
 * user. The first test feeds codes straight into the conversion functions, from errno, system
 * codes and std::error_code. The second provokes real failures in a temporary folder through
 * readWholeFile and writeFileAtomically and compares the text they hand back. Both tests expect
 * the same wording, so a changed sentence must be changed in both.
 */
#include "tests/support/TempDir.h"
#include "core/platform/FileIo.h"
#include "core/platform/OsError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using namespace vordex;
using vordex::test::TempDir;

TEST(OsError, ErrnoToReasonLine)
{
    // Several codes may share one OsError, as ENOENT and ENOTDIR do. The EPIPE row stands for
    // codes without a reason of their own, which fall to Other, and 0 must give an empty text.
    struct Case { int code; OsError error; const char* text; } cases[] = {
        {0, OsError::None, ""},
        {ENOENT, OsError::NotFound, "Az állomány vagy a könyvtár nem létezik."},
        {ENOTDIR, OsError::NotFound, "Az állomány vagy a könyvtár nem létezik."},
        {EACCES, OsError::AccessDenied, "Nincs jogosultság a művelethez."},
        {EPERM, OsError::AccessDenied, "Nincs jogosultság a művelethez."},
        {EROFS, OsError::ReadOnly, "Az állomány vagy a lemez írásvédett."},
        {ENOSPC, OsError::DiskFull, "Nincs elég hely a lemezen."},
        {EFBIG, OsError::DiskFull, "Nincs elég hely a lemezen."},
        {EISDIR, OsError::IsDirectory, "Ez könyvtár, nem állomány."},
        {EILSEQ, OsError::InvalidName, "Az állomány neve érvénytelen karaktert tartalmaz."},
        {ENAMETOOLONG, OsError::NameTooLong, "Az állomány neve vagy elérési útja túl hosszú."},
        {ELOOP, OsError::LinkLoop, "A szimbolikus hivatkozások körbeérnek vagy túl hosszú láncot alkotnak."},
        {EBUSY, OsError::InUse, "Az állományt egy másik program használja."},
        {ETXTBSY, OsError::InUse, "Az állományt egy másik program használja."},
        {EIO, OsError::Io, "Az eszköz olvasása vagy írása nem sikerült."},
        {EPIPE, OsError::Other, "Ismeretlen rendszerhiba."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(osErrorFromErrno(c.code), c.error) << c.code;
#ifndef _WIN32
        // The system's own codes are errno values on POSIX only (the Win32
        // codes have their table in tests/windows).
        EXPECT_EQ(osErrorFromSystemCode(static_cast<unsigned long>(c.code)), c.error) << c.code;
#endif
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(osErrorText(c.error), c.text) << c.code;
    }
#ifndef _WIN32
    // A used-up quota is a full disk to the user.
    EXPECT_EQ(osErrorFromSystemCode(EDQUOT), OsError::DiskFull);
#endif
    // This code is in the generic category, whose values are errno values, while the next one is
    // in the system category. ENOENT is 2, which is also the Win32 code for a file not found, so
    // that line holds on both systems.
    EXPECT_EQ(osErrorFromErrorCode(std::make_error_code(std::errc::no_space_on_device)), OsError::DiskFull);
    EXPECT_EQ(osErrorFromErrorCode(std::error_code(ENOENT, std::system_category())), OsError::NotFound);
    EXPECT_EQ(osErrorFromErrorCode({}), OsError::None);
}

TEST(OsError, FileFailuresGiveTheReasonLine)
{
    TempDir dir;
    std::string error;
    EXPECT_FALSE(readWholeFile(dir.path() / "nincs.vdo", &error));
    EXPECT_EQ(error, "Az állomány vagy a könyvtár nem létezik.");
    EXPECT_FALSE(readWholeFile(dir.path(), &error));
    EXPECT_EQ(error, "Ez könyvtár, nem állomány.");
    EXPECT_FALSE(writeFileAtomically(dir.path() / "nincs/a.vdo", "G0\r\n", &error));
    EXPECT_EQ(error, "Az állomány vagy a könyvtár nem létezik.");

    const std::filesystem::path protectedFile = dir.write("ro.vdo", "G0\r\n");
    std::filesystem::permissions(protectedFile, std::filesystem::perms::owner_read);
    // The expected reason is the read-only one, not the AccessDenied text that EACCES maps to. On
    // POSIX a rename over a file needs write permission on its folder, not on the file, so a
    // replaced file would show up in the content check below.
    EXPECT_FALSE(writeFileAtomically(protectedFile, "G1\r\n", &error));
    EXPECT_EQ(error, "Az állomány vagy a lemez írásvédett.");
    EXPECT_EQ(dir.read("ro.vdo"), "G0\r\n");

#ifndef _WIN32  // wine cannot make symbolic links (no CreateSymbolicLink)
    // A link that leads back to itself: the links are the trouble, not the name.
    std::filesystem::create_symlink("kor.vdo", dir.path() / "kor.vdo");
    EXPECT_FALSE(writeFileAtomically(dir.path() / "kor.vdo", "G1\r\n", &error));
    EXPECT_EQ(error, "A szimbolikus hivatkozások körbeérnek vagy túl hosszú láncot alkotnak.");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "kor.vdo"));
#endif
}
