#pragma once
// One DNC server per working directory: a lock file held for as long as the
// server runs (flock on POSIX, a file opened without sharing on Windows),
// with the process id of its holder in it.

#include <filesystem>
#include <string>

namespace vordex::cli {

inline constexpr const char* kServerLockFile = "vordex-dnc.lock";

class ServerLock {
public:
    ServerLock() = default;
    ~ServerLock();
    ServerLock(const ServerLock&) = delete;
    ServerLock& operator=(const ServerLock&) = delete;

    // Takes the lock of `file`. False with the reason in *error: another
    // server holds it (named by its process id), or the file cannot be made.
    bool take(const std::filesystem::path& file, std::string* error);

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace vordex::cli
