/*
 * Turns the UTF-16 command line into UTF-8 arguments, and sets both output streams to binary and
 * the console to UTF-8. A static object puts the earlier code page back at exit.
 */
#include "cli/Console.h"

#include "core/platform/WideText.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

namespace vordex::cli {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return {argv, argv + argc};
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        args.push_back(wideToUtf8(wide[i]));
    LocalFree(wide);
    return args;
}

namespace {

// The console's code page belongs to the console, not to this program: it is
// put back on the way out.
struct ConsoleCodePage {
    UINT saved = 0;
    ~ConsoleCodePage()
    {
        // Zero means setUpConsole() switched nothing, so there is nothing to put back.
        if (!saved)
            return;
        // Text still buffered must reach the console while it reads UTF-8.
        std::fflush(stdout);
        std::fflush(stderr);
        SetConsoleOutputCP(saved);
    }
};

ConsoleCodePage consoleCodePage;

} // namespace

void setUpConsole()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const UINT current = GetConsoleOutputCP();
    // Without a console the code page is 0 and stays alone.
    if (current != 0 && current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        consoleCodePage.saved = current;
}

bool standardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

} // namespace vordex::cli
