/*
 * Guards a directory with an exclusive, non-blocking flock on a file that also carries the
 * holder's process id. The lock belongs to the open descriptor, so take keeps it in fd_ and the
 * destructor's close releases it. The file itself stays behind, and its presence alone blocks
 * nobody.
 */
#include "cli/ServerLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vordex::cli {

ServerLock::~ServerLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ServerLock::take(const std::filesystem::path& file, std::string* error)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "a(z) " + file.string() + " nem hozható létre: " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since pread and close may overwrite errno.
        const int code = errno;
        char pid[32] = {};
        const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
        ::close(fd);
        if (code != EWOULDBLOCK) {
            *error = "a(z) " + file.string() + " nem zárolható: " + std::strerror(code);
            return false;
        }
        std::string holder = n > 0 ? std::string(pid, static_cast<std::size_t>(n)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r'))
            holder.pop_back();
        *error = "ebben a munkakönyvtárban már fut egy DNC-kiszolgáló"
                 + (holder.empty() ? std::string() : " (PID " + holder + ")") + ", a második nem indul el";
        return false;
    }
    // Written only once the lock is held, so a refused second server never wipes the holder's id.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // The lock holds even without the process id in it.
    }
    fd_ = fd;
    return true;
}

} // namespace vordex::cli
