#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside
// it (beside the target of a symbolic link), which takes the file's place
// only at commit(), once it is flushed to the disk; otherwise it is removed,
// also when the program is stopped by a signal, and the file stays as it was.
// Opening first shows at once whether the file can be written. A device or a
// pipe is written in place. The NC output of TText and the CLI's received
// program are written through it.
//
// Below the class are its steps, for a writer that cannot go through it: a
// whole buffer at once (writeFileAtomically), a file another library writes
// by its name (printing to PDF). The OS's parts are createNewFile
// (ReplacedFilePosix.cpp, ReplacedFileWin32.cpp), flushToDisk (FileIo) and
// RemovedOnSignal.

#include "core/platform/OsError.h"
#include "core/platform/RemovedOnSignal.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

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

// The steps. A symbolic link is written through: the link stays, its target
// is replaced (or created, when the link dangles).

// The file a write to `file` lands in: `file` itself, or the end of the chain
// of symbolic links it starts. A relative link is taken from the link's own
// folder. Sets `error` (ELOOP) on a chain that does not end.
std::filesystem::path writeTarget(const std::filesystem::path& file, std::error_code& error);

// The target can only be written in place: it exists and is not a regular
// file (a device, a pipe). Renaming over it would replace the device itself.
bool writtenInPlace(const std::filesystem::path& target);

// Creates a new, empty temporary file in the folder of `target` and opens it
// for binary writing; its name goes to `temp`, and to `removal`, so a signal
// at any moment after its creation removes it. Null with errno set on failure.
std::FILE* createTempBeside(const std::filesystem::path& target, std::filesystem::path& temp,
                            RemovedOnSignal& removal);

// Puts the closed temporary file in the place of `target`, keeping the access
// rights of the file it replaces. On failure the temporary file is removed.
bool replaceWithTemp(const std::filesystem::path& temp, const std::filesystem::path& target, std::error_code& error);

// Opens a file that must not exist yet, exclusively, for binary writing; one
// definition per OS (on Windows the file may be deleted while it is open, so
// a signal can remove it). Null with errno set on failure.
std::FILE* createNewFile(const std::filesystem::path& file);

} // namespace vordex
