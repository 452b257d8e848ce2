#pragma once
// The jobs vordex-cli runs. Each takes the arguments after its name and
// returns the process exit code (0 done, 1 failed, 2 bad usage or input).

#include <string>
#include <vector>

namespace vordex::cli {

int textTool(const std::string& command, const std::vector<std::string>& args);
// calc [--decimals N] [--rad] [--normal] [--value] [--] EXPRESSION
int calc(const std::vector<std::string>& args);

// process SOURCE [--init-dir DIR] [--source-dir DIR] [--yes]
int process(const std::vector<std::string>& args);

// send --port NAME --init SETTINGS [--question-marks] FILE
int send(const std::vector<std::string>& args);
// receive --port NAME --init SETTINGS [--end CODE] [--out FILE] [--wait SECONDS]
int receive(const std::vector<std::string>& args);
// ports: which of COM1 to COM12 open
int ports(const std::vector<std::string>& args);

// tools FILE [--name NAME] [--all]: the tool window's table
int tools(const std::vector<std::string>& args);

} // namespace vordex::cli
