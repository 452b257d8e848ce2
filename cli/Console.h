#pragma once
// What a command-line program gets from its OS, one definition per OS
// (ConsolePosix.cpp, ConsoleWin32.cpp).

#include <string>
#include <vector>

namespace vordex::cli {

// The arguments, program name first, as UTF-8. Windows hands main() its
// arguments in the ANSI code page, which cannot hold every file name and maps
// some characters to look-alikes, so there they come from the UTF-16 command
// line instead.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Standard output and error pass their bytes unchanged, the same on every OS:
// no LF -> CR LF on Windows (NC text carries its own CR LF), and a Windows
// console shows the messages' UTF-8 as such while the program runs.
void setUpConsole();

// Standard error is a terminal a person watches (not a file or a pipe).
bool standardErrorIsTerminal();

} // namespace vordex::cli
