// vordex-cli: the core's jobs from a shell, for scripts and batch work.

#include "cli/Console.h"
#include "cli/StandardOutput.h"
#include "cli/Syntax.h"

#include <iostream>
#include <string>
#include <vector>

// Status 2 stands for a command line that was not understood, 1 for output that could not be
// written.
int main(int argc, char** argv)
{
    using namespace vordex::cli;
    setUpConsole();
    const std::vector<std::string> all = commandLineArguments(argc, argv);
    // Index 0 is the program itself, so all[1] and begin() + 2 need at least two entries.
    if (all.size() < 2) {
        std::cerr << helpText();
        return 2;
    }
    const std::string command = all[1];
    const std::vector<std::string> args(all.begin() + 2, all.end());
    if (command == "help" || command == "--help" || command == "-h")
        return writeStandardOutput(helpText()) ? 0 : 1;
    if (command == "version" || command == "--version")
        return writeStandardOutput(std::string("Vordex ") + VORDEX_VERSION + '\n') ? 0 : 1;
    const CommandSyntax* syntax = findCommand(command);
    // An entry whose run is empty counts as unknown too, so the call at the end has a target.
    if (!syntax || !syntax->run) {
        std::cerr << "vordex-cli: ismeretlen parancs: " << command << '\n' << helpText();
        return 2;
    }
    const std::optional<ParsedOptions> options = parseOptions(*syntax, args, std::cerr);
    if (!options)
        return 2;
    return syntax->run(*options);
}
