#pragma once
// Whole-file reads and crash-safe writes. A file is replaced only after its
// new contents have been written and flushed to a temporary file in the same
// folder, so an interrupted write never leaves a half-written file behind.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string* error = nullptr);
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

// Paths travel through the program as UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string pathToUtf8(const std::filesystem::path& path);

} // namespace vordex
