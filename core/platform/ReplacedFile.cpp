/*
 * Writes a file through a temporary one that is renamed over it at the end. open() resolves
 * symbolic links and picks either the target itself or a temporary file beside it; an empty temp_
 * marks the first case from then on. write() fills the stream, and commit() or abandon() ends it.
 * The first error stays in error_ and turns a later commit() into a removal.
 */
#include "core/platform/ReplacedFile.h"

#include "core/platform/FileIo.h"

#include <cerrno>
#include <random>
#include <string>

namespace vordex {

std::filesystem::path writeTarget(const std::filesystem::path& file, std::error_code& error)
{
    namespace fs = std::filesystem;
    error.clear();
    fs::path at = file;
    // As many links as the OS itself follows before it gives up.
    for (int links = 0; links < 40; ++links) {
        std::error_code ec;
        // A path that does not exist, or cannot be examined, is not a symlink either, so it is
        // returned as the target without an error; this is how a dangling link yields the file to
        // create.
        if (!fs::is_symlink(fs::symlink_status(at, ec)))
            return at;
        fs::path next = fs::read_symlink(at, ec);
        if (ec) {
            error = ec;
            return file;
        }
        // A link /a/b/l to ../c gives /a/b/../c, which the next round examines in turn.
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return file;
}

bool writtenInPlace(const std::filesystem::path& target)
{
    std::error_code ec;
    const auto status = std::filesystem::status(target, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)
           && !std::filesystem::is_directory(status);
}

std::FILE* createTempBeside(const std::filesystem::path& target, std::filesystem::path& temp,
                            RemovedOnSignal& removal)
{
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target;
        temp += ".tmp" + std::to_string(rd() % 1000000);
        // Held before the file is created and until the attempt's scope ends, so on success the
        // name is registered before a pending signal is let through.
        const SignalsHeld held;
        if (std::FILE* f = createNewFile(temp)) {
            removal.add(temp);
            return f;
        }
        // Only a name already taken is worth another random suffix; any other failure would just
        // repeat.
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

bool replaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target, std::error_code& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(target, ec);
    // A failure to copy the rights goes into ec and does not stop the replacement; only the rename
    // decides the result.
    if (!ec && fs::exists(status))
        fs::permissions(temp, status.permissions(), ec);
    fs::rename(temp, target, error);
    if (!error)
        return true;
    // Uses ec, so the reason the rename failed stays in error.
    fs::remove(temp, ec);
    return false;
}

bool ReplacedFile::failed(int code)
{
    error_ = osErrorFromErrno(code);
    return false;
}

bool ReplacedFile::open(const std::filesystem::path& file, Buffering buffering)
{
    abandon();
    error_ = OsError::None;
    std::error_code ec;
    target_ = writeTarget(file, ec);  // through a symbolic link its target
    if (ec) {
        error_ = osErrorFromErrorCode(ec);
        return false;
    }
    if (writtenInPlace(target_)) {
        f_ = openFile(target_, "wb");
    } else {
        // An existing file must be one the user may write, as if it were
        // opened for writing itself: appending nothing tries that and
        // changes nothing.
        std::FILE* probe = std::filesystem::exists(target_, ec) ? openFile(target_, "ab") : nullptr;
        if (probe)
            std::fclose(probe);
        // An existing file that refused the probe leaves f_ null, and the open fails below.
        if (probe || !std::filesystem::exists(target_, ec))
            f_ = createTempBeside(target_, temp_, tempOnSignal_);
    }
    if (!f_) {
        const int code = errno;
        // createTempBeside() sets the name even when it fails; left in place, abandon() would
        // remove a file this object never created.
        temp_.clear();
        return failed(code);
    }
    if (buffering == Buffering::Unbuffered)
        std::setvbuf(f_, nullptr, _IONBF, 0);
    return true;
}

bool ReplacedFile::write(std::string_view bytes)
{
    if (!f_ || error_ != OsError::None)
        return false;
    // A short write that left errno at 0 is reported as EIO.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size())
        return failed(errno != 0 ? errno : EIO);
    return true;
}

bool ReplacedFile::keepBeside(const char* suffix, std::filesystem::path& kept)
{
    if (temp_.empty())
        return commit();
    // The temporary file lies beside the file the bytes are for, so the one
    // it is kept as does too, and renaming it there cannot cross devices.
    const std::filesystem::path target = target_;
    // commit() renames to target_, so it is changed for that call only: part.nc with suffix .bad
    // goes to part.nc.bad.
    target_ += suffix;
    const bool ok = commit();
    if (ok)
        kept = target_;
    target_ = target;
    return ok;
}

bool ReplacedFile::commit()
{
    if (!f_)
        return false;
    bool ok = error_ == OsError::None;
    if (ok && !(temp_.empty() ? std::fflush(f_) == 0 : flushToDisk(f_)))
        ok = failed(errno);
    // The stream is closed even after a failure, but a close error is recorded only when nothing
    // failed before it.
    if (std::fclose(f_) != 0 && ok)
        ok = failed(errno);
    f_ = nullptr;
    if (!temp_.empty()) {
        std::error_code ec;
        if (!ok) {
            std::filesystem::remove(temp_, ec);
        } else if (!replaceWithTemp(temp_, target_, ec)) {  // removes it on failure
            error_ = osErrorFromErrorCode(ec);
            ok = false;
        }
        // Released only once the temporary name is renamed or removed, so a signal before that
        // still finds it registered.
        tempOnSignal_.release();
        temp_.clear();
    }
    return ok;
}

void ReplacedFile::abandon()
{
    if (f_) {
        // For a target written in place, closing still sends out what the stream had buffered.
        std::fclose(f_);
        f_ = nullptr;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
        tempOnSignal_.release();
        temp_.clear();
    }
}

} // namespace vordex
