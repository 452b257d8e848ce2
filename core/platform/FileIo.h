#pragma once
// Whole-file reads and crash-safe writes. A file is replaced only after its
// new contents have been written and flushed to a temporary file in the same
// folder, so an interrupted write never leaves a half-written file behind.
// Error texts are the reason lines of OsError.h.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error = nullptr);
// Opens a file for reading ("rb") only when it is a regular file: a device
// (/dev/zero), a pipe or a socket may block or never end. nullptr with the
// reason in *error otherwise.
std::FILE* openRegularFile(const std::filesystem::path& file, std::string* error = nullptr);
// `existed` receives whether a file (not a folder) stood at the name, or
// behind the link of that name, before the write: on failure it is as it
// was; without one, a failed write leaves no file.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr,
                         bool* existed = nullptr);

// The OS's own calls, one definition per OS (FileIoPosix.cpp, FileIoWin32.cpp).
// fopen() with a path that may hold any character: on Windows through the
// wide-character API, never the ANSI code page. Sets errno on failure.
std::FILE* openFile(const std::filesystem::path& file, const char* mode);
// Flushes the stream and asks the OS to put its data on the disk.
bool flushToDisk(std::FILE* f);

// Paths travel through the program as UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string pathToUtf8(const std::filesystem::path& path);

} // namespace vordex
