#pragma once
// The start-up command line: key/value pairs, key first. Only the first
// letter of a key counts, in either case:
//   d  wait this many milliseconds before going on (digits before the first bad character)
//   r  machine name (port setup to use)
//   w, h  outer width and height of the main window
//   x, y  position of the main window (the window is then not centred)
//   t  calculator decimals 0..9;  f  1 degrees, 0 radians;  n  1 normal form
// An odd number of parameters is ignored as a whole, unless the last one
// names an existing file (a file opened from the desktop): that file is opened
// at start-up and the pairs before it are read as usual. Bad values are ignored.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

struct StartOptions {
    std::string ParamGepNev;
    std::optional<std::int32_t> width;
    std::optional<std::int32_t> height;
    std::optional<std::int32_t> x;
    std::optional<std::int32_t> y;
    std::int32_t decimals = 3;
    std::int32_t degrees = 1;
    std::int32_t normalForm = 0;
    // The file to open at start-up, absolute, UTF-8; empty when none.
    std::string file;
};

// The editor a file named on the command line opens in.
enum class StartFileSide { Forras, NCKod };

// `args` are the parameters without the program name. `wait` is called, in
// command-line order, for every delay pair with a positive value.
StartOptions parseCommandLine(const std::vector<std::string>& args,
                              const std::function<void(std::int32_t milliseconds)>& wait = {});

// The source editor takes what its open dialog offers besides all files:
// sources (.vds) and DXF drawings (.dxf), in either case. Anything else is
// an NC program.
StartFileSide startFileSide(std::string_view fileName);

} // namespace vordex
