#pragma once
// A file only ever appended to, by whole pieces: each append is one write()
// to a descriptor opened with O_APPEND, so the OS puts it at the end as one
// piece, after whatever another writer appended before. One definition per
// OS (AppendFilePosix.cpp, AppendFileWin32.cpp).

#include "core/platform/OsError.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace vordex {

// A descriptor for appending, creating the file when missing; -1 with
// `error` set on failure. Only a regular file is taken (a device or a pipe
// is refused as the journal).
int openForAppend(const std::filesystem::path& file, OsError& error);
// The file's current size; -1 on failure.
std::int64_t appendFileSize(int fd);
// Writes all of `bytes` at the end of the file; false with `error` set.
bool appendWhole(int fd, std::string_view bytes, OsError& error);
void closeAppendFile(int fd);

} // namespace vordex
