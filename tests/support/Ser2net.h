#pragma once
// Debian's ser2net on 127.0.0.1, serving one device (the pty of a PtyPeer):
// a device server on the network as the tests see it. Raw mode passes the
// bytes as they are; Rfc2217 mode is Telnet with the COM port option, which
// sets the device's line. available() is false when the program is not
// installed (the test then skips).

#include "tests/support/TempDir.h"

#include <string>
#include <sys/types.h>

namespace vordex::test {

class Ser2net {
public:
    enum class Mode { Raw, Rfc2217 };

    static bool available();
    // A port of 127.0.0.1 that nothing listens on (for now).
    static int freePort();

    // Starts the server and waits until it listens.
    Ser2net(const std::string& device, Mode mode);
    ~Ser2net();  // stops it if it still runs
    Ser2net(const Ser2net&) = delete;
    Ser2net& operator=(const Ser2net&) = delete;

    int port() const { return port_; }
    // "tcp://127.0.0.1:PORT" or "rfc2217://127.0.0.1:PORT".
    std::string portName() const;
    // Ends the server now, as a device server switched off would.
    void stop();

private:
    TempDir dir_;
    Mode mode_;
    int port_ = 0;
    pid_t pid_ = -1;
};

} // namespace vordex::test
