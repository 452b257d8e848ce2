#pragma once
// Every command of vordex-cli in one table: its usage line, its lines in
// `vordex-cli help`, its options and the function that runs it.

#include "cli/Options.h"

#include <string>
#include <string_view>
#include <vector>

namespace vordex::cli {

// In the order of the help.
const std::vector<CommandSyntax>& commandSyntaxes();
// Null for a name that is not a command.
const CommandSyntax* findCommand(std::string_view name);
// The whole help: `vordex-cli help`, and on stderr after bad usage.
std::string helpText();

} // namespace vordex::cli
