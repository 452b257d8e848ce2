/*
 * Follows symbolic links to the file behind them, makes a randomly named temporary beside it and
 * renames that over it. The order is writeTarget, createTempBeside, writing and closing the
 * stream, then replaceWithTemp; a target that writtenInPlace accepts must skip the temporary.
 */
#include "core/platform/ReplaceFile.h"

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
        if (!fs::is_symlink(fs::symlink_status(at, ec)))
            return at;
        fs::path next = fs::read_symlink(at, ec);
        if (ec) {
            error = ec;
            return file;
        }
        // A link at /x/a that reads `b` leads to /x/b, whatever the working directory is.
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
        const SignalsHeld held;
        if (std::FILE* f = createNewFile(temp)) {
            removal.add(temp);
            return f;
        }
        // Just a taken name is worth another number; a missing folder would fail the same way
        // again.
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

bool replaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target, std::error_code& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Rights are copied before the rename, so the new contents don't first appear with the
    // temporary's own. A failure here doesn't stop the replacement.
    const auto status = fs::status(target, ec);
    if (!ec && fs::exists(status))
        fs::permissions(temp, status.permissions(), ec);
    fs::rename(temp, target, error);
    if (!error)
        return true;
    // Cleanup reports into `ec`, which keeps the rename's reason in `error`.
    fs::remove(temp, ec);
    return false;
}

} // namespace vordex
