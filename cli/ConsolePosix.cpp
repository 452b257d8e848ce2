/*
 * Hands argv over unchanged and asks isatty about standard error; output needs no setup.
 */
#include "cli/Console.h"

#include <unistd.h>

namespace vordex::cli {

std::vector<std::string> commandLineArguments(int argc, char** argv) { return {argv, argv + argc}; }

void setUpConsole() {}

bool standardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

} // namespace vordex::cli
