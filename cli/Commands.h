#pragma once
// The jobs vordex-cli runs, each with its options read (Syntax.cpp holds
// them). Each returns the process exit code (0 done, 1 failed, 2 bad usage
// or input).

#include "cli/Options.h"

#include <string>

namespace vordex::cli {

// format, upper, dollar FILE [--name NAME]
int textTool(const std::string& command, const ParsedOptions& options);
// calc [--decimals N] [--rad] [--normal] [--value] [--] EXPRESSION
int calc(const ParsedOptions& options);

// process SOURCE [--init-dir DIR] [--source-dir DIR] [--yes]
int process(const ParsedOptions& options);

// send --port NAME --init SETTINGS [--question-marks] FILE
int send(const ParsedOptions& options);
// receive --port NAME --init SETTINGS [--end CODE] [--out FILE] [--wait SECONDS] [--idle MS]
int receive(const ParsedOptions& options);
// ports: which of COM1 to COM12 open
int ports(const ParsedOptions& options);

// dnc [--init-dir DIR]: the DNC server, until SIGTERM or SIGINT
int dnc(const ParsedOptions& options);

// tools FILE [--name NAME] [--all]: the tool window's table
int tools(const ParsedOptions& options);

// plot PROGRAM [--mill|--lathe|--lathe-radius] [--summary] [--moves] [--svg FILE|--png FILE]
//      [--rapid MM_PER_MIN] [--tool-change SECONDS] [--limits XMIN,XMAX,YMIN,YMAX,ZMIN,ZMAX]
int plot(const ParsedOptions& options);

} // namespace vordex::cli
