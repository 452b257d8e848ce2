#pragma once
// An output file written whole or not at all: the text goes to a temporary
// file beside it, which takes the file's place only at commit(); otherwise
// it is dropped, also when the program is stopped by a signal. Opening
// first shows at once whether the file can be written. A device or a pipe
// is written in place.

#include "core/platform/RemovedOnSignal.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vordex::cli {

class ReplacedFile {
public:
    ReplacedFile() = default;
    ~ReplacedFile() { abandon(); }
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // False with the reason line in `error`.
    bool open(const std::filesystem::path& file, std::string& error);
    bool write(std::string_view bytes);
    // Puts the text in place of the file. False with the reason in `error`;
    // the file is then as it was.
    bool commit(std::string& error);
    // Keeps what was written beside the file instead, under its name with
    // `suffix` added (a file of that name is replaced), and leaves the file
    // as it was; `kept` is where it went. False with the reason in `error`,
    // and nothing kept. A file written in place keeps what it got.
    bool keepBeside(const char* suffix, std::filesystem::path& kept, std::string& error);
    // Drops what was written; the file stays as it was.
    void abandon();
    // Open on a device or a pipe, written as it goes.
    bool inPlace() const { return f_ && temp_.empty(); }
    // Why the last write failed; empty when none did.
    std::string writeError() const;

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;  // empty when written in place
    std::FILE* f_ = nullptr;
    int writeErrno_ = 0;
    RemovedOnSignal tempOnSignal_;
};

} // namespace vordex::cli
