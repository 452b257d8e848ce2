#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside
// it (beside the target of a symbolic link), which takes the file's place
// only at commit(), once it is flushed to the disk; otherwise it is removed,
// also when the program is stopped by a signal, and the file stays as it was.
// Opening first shows at once whether the file can be written. A device or a
// pipe is written in place. The NC output of TText and the CLI's received
// program are written through it.
//
// The OS's parts are createNewFile (ReplaceFilePosix.cpp, ReplaceFileWin32.cpp),
// flushToDisk (FileIo) and RemovedOnSignal.

#include "core/platform/OsError.h"
#include "core/platform/RemovedOnSignal.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace vordex {

class ReplacedFile {
public:
    // Buffered: the C runtime's stream buffer; Unbuffered: each write goes
    // straight to the OS (for a caller that gathers its own buffer).
    enum class Buffering { Buffered, Unbuffered };

    ReplacedFile() = default;
    ~ReplacedFile() { abandon(); }
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // False with the reason in error(). An open file is dropped first.
    bool open(const std::filesystem::path& file, Buffering buffering = Buffering::Buffered);
    // False once a write has failed: the reason is in error(), and the file
    // can no longer be committed.
    bool write(std::string_view bytes);
    // Puts the bytes in place of the file. False with the reason in error();
    // the file is then as it was.
    bool commit();
    // Keeps what was written beside the file instead, under its name with
    // `suffix` added (a file of that name is replaced), and leaves the file
    // as it was; `kept` is where it went. False with the reason in error(),
    // and nothing kept. A file written in place keeps what it got.
    bool keepBeside(const char* suffix, std::filesystem::path& kept);
    // Drops what was written; the file stays as it was.
    void abandon();

    bool isOpen() const { return f_ != nullptr; }
    // Open on a device or a pipe, written as it goes.
    bool inPlace() const { return f_ && temp_.empty(); }
    // Why the last open, write or commit failed; None when none did.
    OsError error() const { return error_; }

private:
    bool failed(int code);  // keeps the reason of errno `code`; false

    std::filesystem::path target_;
    std::filesystem::path temp_;  // empty when written in place
    std::FILE* f_ = nullptr;
    OsError error_ = OsError::None;
    RemovedOnSignal tempOnSignal_;
};

} // namespace vordex
