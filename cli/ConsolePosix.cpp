#include "cli/Console.h"

namespace vordex::cli {

std::vector<std::string> commandLineArguments(int argc, char** argv) { return {argv, argv + argc}; }

void setUpConsole() {}

} // namespace vordex::cli
