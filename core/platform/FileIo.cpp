/*
 * Reads whole files into memory, opens regular files for reading, replaces files through a
 * temporary one, and converts paths to and from UTF-8. Failures come back as an empty optional, a
 * null pointer or false, with the reason put into the caller's optional error string. That reason
 * is taken from errno, so it has to be fetched before another C runtime call can overwrite it.
 */
#include "core/platform/FileIo.h"

#include "core/platform/OsError.h"
#include "core/platform/RemovedOnSignal.h"
#include "core/platform/ReplacedFile.h"

#include <cerrno>

namespace vordex {
namespace {

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

void setError(std::string* error, OsError reason) { setError(error, osErrorText(reason)); }

// The reason of the C runtime call that has just failed.
OsError lastError() { return osErrorFromErrno(errno); }

} // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error)
{
    std::FILE* f = openFile(file, "rb");
    if (!f) {
        setError(error, lastError());
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    std::size_t n = 0;
    // A count of 0 ends the loop at the end of the file and on a read error alike; ferror() tells
    // them apart. A file of 100000 bytes arrives as 65536, then 34464, then 0.
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    if (failed)
        setError(error, lastError());
    // Closed only after the error was noted, since fclose() may change errno.
    std::fclose(f);
    if (failed)
        return std::nullopt;
    return data;
}

std::FILE* openRegularFile(const std::filesystem::path& file, std::string* error)
{
    // Asked before opening: opening a pipe already waits for its writer.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!ec && std::filesystem::is_directory(status)) {
        setError(error, OsError::IsDirectory);
        return nullptr;
    }
    // If the status could not be had, the open below is left to give the reason.
    if (!ec && !std::filesystem::is_regular_file(status)) {
        setError(error, "Nem közönséges állomány (eszköz, csővezeték vagy foglalat), nem olvasható be.");
        return nullptr;
    }
    std::FILE* f = openFile(file, "rb");
    if (!f)
        setError(error, lastError());
    return f;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error, bool* existed)
{
    // Must be asked before the replacement, after which the file would exist in any case. A
    // directory counts as not existing.
    if (existed) {
        std::error_code ec;
        const auto status = std::filesystem::status(file, ec);
        *existed = !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
    }
    // Through a symbolic link its target is replaced; the link stays.
    std::error_code linkError;
    const std::filesystem::path target = writeTarget(file, linkError);
    if (linkError) {
        setError(error, osErrorFromErrorCode(linkError));
        return false;
    }
    // Replacing goes through a rename, which a read-only file would not stop:
    // honour the protection explicitly.
    std::error_code statusError;
    auto current = std::filesystem::status(target, statusError);
    using std::filesystem::perms;
    // Refused only when nobody may write: mode 0444 stops here, 0644 goes on.
    if (!statusError && std::filesystem::is_regular_file(current)
        && (current.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) == perms::none) {
        setError(error, OsError::ReadOnly);
        return false;
    }
    std::filesystem::path temp;
    RemovedOnSignal removedOnSignal;
    std::FILE* f = createTempBeside(target, temp, removedOnSignal);
    if (!f) {
        setError(error, lastError());
        return false;
    }
    // The bytes are flushed before the rename, so the target's name does not pass to unfinished
    // content.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && flushToDisk(f);
    if (!ok)
        setError(error, lastError());
    // fclose() stands first so that it runs even after a failed write; the earlier error is then
    // kept.
    if (std::fclose(f) != 0 && ok) {
        setError(error, lastError());
        ok = false;
    }
    std::error_code ec;
    if (ok && !replaceWithTemp(temp, target, ec)) {
        setError(error, osErrorFromErrorCode(ec));
        ok = false;
    }
    if (!ok)
        std::filesystem::remove(temp, ec);
    return ok;
}

std::filesystem::path pathFromUtf8(std::string_view text)
{
    // From char8_t the path is built as UTF-8 on every platform; plain char would mean the native
    // narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string pathToUtf8(const std::filesystem::path& path)
{
    std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

} // namespace vordex
