#include "cli/ReplacedFile.h"

#include "core/platform/FileIo.h"
#include "core/platform/OsError.h"
#include "core/platform/ReplaceFile.h"

#include <cerrno>

namespace vordex::cli {

bool ReplacedFile::open(const std::filesystem::path& file, std::string& error)
{
    abandon();
    std::error_code ec;
    target_ = writeTarget(file, ec);  // through a symbolic link its target
    if (ec) {
        error = osErrorText(osErrorFromErrorCode(ec));
        return false;
    }
    if (writtenInPlace(target_)) {
        f_ = openFile(target_, "wb");
    } else {
        // An existing file must be one the user may write: appending nothing
        // tries that and changes nothing.
        std::FILE* probe = std::filesystem::exists(target_, ec) ? openFile(target_, "ab") : nullptr;
        if (probe)
            std::fclose(probe);
        // A target that exists but refused the append leaves f_ null, so open() fails.
        if (probe || !std::filesystem::exists(target_, ec))
            f_ = createTempBeside(target_, temp_, tempOnSignal_);
    }
    if (!f_) {
        error = osErrorText(osErrorFromErrno(errno));
        temp_.clear();
        return false;
    }
    writeErrno_ = 0;
    return true;
}

bool ReplacedFile::write(std::string_view bytes)
{
    if (!f_ || writeErrno_ != 0)
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) {
        // An errno of 0 would pass for success in commit(), so EIO takes its place.
        writeErrno_ = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

std::string ReplacedFile::writeError() const
{
    return writeErrno_ != 0 ? osErrorText(osErrorFromErrno(writeErrno_)) : std::string();
}

bool ReplacedFile::keepBeside(const char* suffix, std::filesystem::path& kept, std::string& error)
{
    if (temp_.empty())
        return commit(error);
    // The temporary file lies beside the file the text is for, so the one
    // it is kept as does too, and renaming it there cannot cross devices.
    const std::filesystem::path target = target_;
    target_ += suffix;
    const bool ok = commit(error);
    if (ok)
        kept = target_;
    target_ = target;
    return ok;
}

bool ReplacedFile::commit(std::string& error)
{
    if (!f_)
        return false;
    bool ok = writeErrno_ == 0;
    // The temporary file goes to disk before it replaces the target; in place, a flush is enough.
    if (ok && !(temp_.empty() ? std::fflush(f_) == 0 : flushToDisk(f_))) {
        writeErrno_ = errno;
        ok = false;
    }
    // The file is closed even after a failure, but the earlier error stays the one reported.
    if (std::fclose(f_) != 0 && ok) {
        writeErrno_ = errno;
        ok = false;
    }
    f_ = nullptr;
    if (!ok)
        error = osErrorText(osErrorFromErrno(writeErrno_));
    if (!temp_.empty()) {
        std::error_code ec;
        if (!ok) {
            std::filesystem::remove(temp_, ec);
        } else if (!replaceWithTemp(temp_, target_, ec)) {  // removes it on failure
            error = osErrorText(osErrorFromErrorCode(ec));
            ok = false;
        }
        tempOnSignal_.release();
        temp_.clear();
    }
    return ok;
}

void ReplacedFile::abandon()
{
    // After commit() both members are clear, so the destructor's call does nothing.
    if (f_) {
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

} // namespace vordex::cli
