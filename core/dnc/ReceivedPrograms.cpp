/*
 * Stores received bytes by filling a temporary file first and then moving it to the first name
 * that is still free. The move itself reports a taken name, so there is no separate existence
 * check that another writer could slip past. Failed receptions take the same path into a subfolder
 * and then get a text note beside them. Failures come back as a reason in the result.
 */
#include "core/dnc/ReceivedPrograms.h"

#include "core/dnc/ExclusiveRename.h"
#include "core/platform/FileIo.h"
#include "core/platform/ReplacedFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace vordex {

namespace {

// Numbered names tried before giving up: a folder with this many copies of
// one program is not one the server should keep filling.
constexpr unsigned kMostCopies = 9999;

SavedFile failure(const std::filesystem::path& file, OsError error)
{
    SavedFile saved;
    saved.reason = pathToUtf8(file) + ": " + osErrorText(error);
    return saved;
}

} // namespace

SavedFile saveAsNewFile(const std::filesystem::path& folder, std::string_view name, std::string_view bytes)
{
    if (!isPlainFileName(name)) {
        SavedFile refused;
        refused.reason = "A(z) " + std::string(name) + " nem állománynév; a program nem ment el.";
        return refused;
    }
    const std::filesystem::path first = folder / pathFromUtf8(name);
    std::filesystem::path temp;
    RemovedOnSignal removal;
    std::FILE* f = createTempBeside(first, temp, removal);
    if (!f)
        return failure(first, osErrorFromErrno(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && flushToDisk(f);
    // errno is copied at once because fclose may change it; the write's error wins over the one
    // from closing.
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    const int closeErrno = errno;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temp, ec);
        removal.release();
        return failure(first, osErrorFromErrno(!written ? writeErrno : closeErrno));
    }
    // The same temporary file is offered to each name in turn: O1234.nc, then O1234-1.nc, up to
    // O1234-9999.nc. Only a taken name moves the loop on; another error ends it.
    for (unsigned n = 0; n <= kMostCopies; ++n) {
        const std::filesystem::path target = n == 0 ? first : folder / pathFromUtf8(numberedFileName(name, n));
        OsError error = OsError::None;
        const RenameResult result = renameExclusively(temp, target, error);
        if (result == RenameResult::Exists)
            continue;
        if (result == RenameResult::Failed) {
            std::filesystem::remove(temp, ec);
            removal.release();
            return failure(target, error);
        }
        // After the move no temporary file is left, so the removal is let go without deleting
        // anything.
        removal.release();
        SavedFile saved;
        saved.ok = true;
        saved.file = target;
        return saved;
    }
    std::filesystem::remove(temp, ec);
    removal.release();
    SavedFile saved;
    saved.reason = pathToUtf8(first) + ": már " + std::to_string(kMostCopies) + " másolata van a mappában.";
    return saved;
}

std::string failedReceptionNote(std::uint64_t bytes, std::string_view reason)
{
    return "Hibás fogadás: " + std::string(reason) + "\nFogadott bájtok: " + std::to_string(bytes) + "\n";
}

SavedFile setAsideFailedReception(const std::filesystem::path& receiveFolder, std::string_view name,
                                  std::string_view bytes, std::uint64_t received, std::string_view reason)
{
    const std::filesystem::path folder = receiveFolder / kFailedReceptionFolder;
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
    // A folder that already exists sets no error, so only a real failure stops here.
    if (ec)
        return failure(folder, osErrorFromErrorCode(ec));
    SavedFile saved = saveAsNewFile(folder, name, bytes);
    if (!saved.ok)
        return saved;
    // Built from the name actually used: a program stored as O1234-1.nc gets O1234-1.nc.hiba.txt.
    std::filesystem::path note = saved.file;
    note += ".hiba.txt";
    std::string error;
    if (!writeFileAtomically(note, failedReceptionNote(received, reason), &error)) {
        // Only ok is withdrawn; file stays set because the bytes are on the disk, and
        // settleReception tells set aside from not saved by it.
        saved.ok = false;
        saved.reason = pathToUtf8(note) + ": " + error;
    }
    return saved;
}

} // namespace vordex
