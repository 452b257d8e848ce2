#pragma once
// The program's working directory (profiles, port setups, Vordex.ini), found
// as the program finds it but without creating anything.

#include <filesystem>

namespace vordex::cli {

// The registry's InitDir, or the folder the program would create; empty when
// neither can be told.
std::filesystem::path programWorkingDirectory();

} // namespace vordex::cli
