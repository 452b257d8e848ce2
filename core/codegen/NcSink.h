#pragma once
// Where the processor's NC program goes: a file (F7, `vordex-cli process`)
// or memory (tests, and a program sent straight to a machine).
//
// The processor hands over lines of UTF-8 text; a sink keeps them as the
// machine reads them: in the code page, each ended by CR LF. Every failure
// is reported by the sink itself; the processor only stops.

#include <string>
#include <string_view>

namespace vordex {

class NcSink {
public:
    virtual ~NcSink() = default;

    // Starts the program named `name` (the NC file's name). False when it
    // cannot be written; nothing is to be written then.
    virtual bool open(const std::string& name) = 0;
    // Appends a line. False when it could not be written; the run stops.
    virtual bool write(std::string_view line) = 0;
    // Ends a whole program, after a successful run. False when lines may
    // have been lost.
    virtual bool close() = 0;
    // After a failed run, or a failed close: no partial program may be taken
    // for a whole one, and what the program would have replaced stays.
    virtual void discard() = 0;
};

} // namespace vordex
