// The Windows source files of the platform module, on Windows (or wine).

#include "core/platform/FileIo.h"
#include "core/platform/OsError.h"
#include "core/platform/Paths.h"
#include "core/platform/PathsOs.h"
#include "core/platform/ReplacedFile.h"
#include "core/platform/WideText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <windows.h>

using namespace vordex;

namespace {

// A folder for one test: the member initializer picks the name before the constructor body creates
// it, and the destructor removes it with all its contents when the test's scope ends, also after a
// failed ASSERT returns early.
struct TempFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path()
                                 / ("vordex-test-" + std::to_string(std::random_device{}()));
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder()
    {
        // The error_code overload reports a failure instead of throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

} // namespace

TEST(OsErrorWin32, SystemCodesToReasonLine)
{
    // Several system codes share one reason, so each is listed on its own; the last row has no
    // reason of its own and must come out as Other.
    struct Case { unsigned long code; OsError error; } cases[] = {
        {ERROR_SUCCESS, OsError::None},
        {ERROR_FILE_NOT_FOUND, OsError::NotFound},
        {ERROR_PATH_NOT_FOUND, OsError::NotFound},
        {ERROR_ACCESS_DENIED, OsError::AccessDenied},
        {ERROR_WRITE_PROTECT, OsError::ReadOnly},
        {ERROR_DISK_FULL, OsError::DiskFull},
        {ERROR_HANDLE_DISK_FULL, OsError::DiskFull},
        {1295, OsError::DiskFull},  // ERROR_DISK_QUOTA_EXCEEDED
        {336, OsError::IsDirectory},  // ERROR_DIRECTORY_NOT_SUPPORTED
        {ERROR_INVALID_NAME, OsError::InvalidName},
        {ERROR_FILENAME_EXCED_RANGE, OsError::NameTooLong},
        {ERROR_SHARING_VIOLATION, OsError::InUse},
        {ERROR_LOCK_VIOLATION, OsError::InUse},
        {ERROR_CRC, OsError::Io},
        {ERROR_NOT_ENOUGH_MEMORY, OsError::Other},
    };
    // The code is printed on a mismatch, as the loop alone would not tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(osErrorFromSystemCode(c.code), c.error) << c.code;
    // The texts are the same table as everywhere, and so is the C runtime's errno.
    EXPECT_STREQ(osErrorText(osErrorFromSystemCode(ERROR_DISK_FULL)), "Nincs elég hely a lemezen.");
    EXPECT_EQ(osErrorFromErrno(ENOENT), OsError::NotFound);
    // In system_category the number is a Windows code: 32 here must be read as a sharing
    // violation, not as an errno value.
    EXPECT_EQ(osErrorFromErrorCode(std::error_code(ERROR_SHARING_VIOLATION, std::system_category())),
              OsError::InUse);
}

TEST(FileIoWin32, AccentedNamesThroughTheWideCalls)
{
    TempFolder dir;
    const std::filesystem::path file = dir.path / pathFromUtf8("Névtelen ő.vdo");
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "G0 X1\r\n", &error)) << error;
    EXPECT_EQ(readWholeFile(file), "G0 X1\r\n");
    // The wide literal spells the name without pathFromUtf8, so a conversion that is wrong the
    // same way in both directions cannot pass unnoticed.
    EXPECT_TRUE(std::filesystem::exists(dir.path / L"N\u00e9vtelen \u0151.vdo"));
    EXPECT_EQ(pathToUtf8(file.filename()), "Névtelen ő.vdo");

    std::FILE* f = openFile(file, "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    EXPECT_FALSE(readWholeFile(dir.path / "nincs.vdo", &error));
    EXPECT_EQ(error, "Az állomány vagy a könyvtár nem létezik.");
}

// A save replaces the old file whole and leaves nothing beside it; a
// read-only file is refused and stays as it was.
TEST(FileIoWin32, SavesReplaceWholeAndRefuseReadOnly)
{
    TempFolder dir;
    const std::filesystem::path file = dir.path / pathFromUtf8("Régi.nc");
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, "OLD\r\n", &error)) << error;
    ASSERT_TRUE(writeFileAtomically(file, "NEW\r\n", &error)) << error;
    EXPECT_EQ(readWholeFile(file), "NEW\r\n");
    // The count is 1 only if the target is the sole entry, so a leftover temporary file would make
    // it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 1);

    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(writeFileAtomically(file, "LOST\r\n", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readWholeFile(file), "NEW\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 1);
    // Clears the read-only attribute so that TempFolder can delete the file; its destructor would
    // drop a refusal silently.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The console's close handler deletes temporary files that are still open:
// they are created with delete sharing.
TEST(FileIoWin32, NewFilesCanBeDeletedWhileOpen)
{
    TempFolder dir;
    const std::filesystem::path file = dir.path / "p.vdo.tmp1";
    std::FILE* f = createNewFile(file);
    ASSERT_NE(f, nullptr);
    // A second creation must fail on the taken name rather than open or empty the file; errno is
    // read straight afterwards, before other calls can change it.
    EXPECT_EQ(createNewFile(file), nullptr);
    EXPECT_EQ(errno, EEXIST);
    std::fputs("G0\r\n", f);
    // Windows allows this only if the open handle shares deletion. The name may remain until the
    // last handle closes, hence the existence check after fclose.
    EXPECT_TRUE(DeleteFileW(file.c_str()));
    std::fclose(f);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(PathsWin32, WideEnvironmentAndProgramFolder)
{
    ASSERT_EQ(_wputenv_s(L"VORDEX_TEST_PATH", L"C:\\M\u0171hely"), 0);
    EXPECT_EQ(os::environmentPath("VORDEX_TEST_PATH"), std::filesystem::path(L"C:\\M\u0171hely"));
    ASSERT_EQ(_wputenv_s(L"VORDEX_TEST_PATH", L""), 0);
    EXPECT_FALSE(os::environmentPath("VORDEX_TEST_PATH"));

    // The size passed below counts wide characters, not bytes.
    wchar_t exe[MAX_PATH * 4];
    GetModuleFileNameW(nullptr, exe, MAX_PATH * 4);
    EXPECT_EQ(programDir(), std::filesystem::path(exe).parent_path());
}

TEST(WideText, RoundTrip)
{
    // The seven UTF-8 bytes (1 for F, 2 for ő, 3 for the minus sign U+2212, 1 for the digit)
    // become four wide characters.
    EXPECT_EQ(utf8ToWide("Fő−3"), L"F\u0151\u22123");
    EXPECT_EQ(wideToUtf8(L"F\u0151\u22123"), "Fő−3");
    EXPECT_EQ(utf8ToWide(""), L"");
}
