#include "core/platform/ReplacedFile.h"

#include "core/platform/FileIo.h"
#include "core/platform/ReplaceFile.h"

#include <cerrno>

namespace vordex {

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
        if (probe || !std::filesystem::exists(target_, ec))
            f_ = createTempBeside(target_, temp_, tempOnSignal_);
    }
    if (!f_) {
        const int code = errno;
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
        tempOnSignal_.release();
        temp_.clear();
    }
    return ok;
}

void ReplacedFile::abandon()
{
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

} // namespace vordex
