#pragma once
// A pseudo-terminal with a peer process on its far side, playing the machine
// at the other end of a serial line. The peer is the executable
// vordex_pty_peer; device() is the path the code under test opens.
//
// The peer's command line (every option optional):
//   --send-file F       bytes to send to the device once started
//   --send-delay MS     wait this long before sending
//   --byte-gap MS       send one byte per MS instead of all at once
//   --expect N          end once N bytes have arrived (and all is sent)
//   --xoff-after N      after the N-th received byte send XOFF (19),
//   --xoff-when-sent 1  send XOFF once everything to send is sent,
//   --hold MS           hold the line this long, then send XON (17)
//   --hangup-after N    close the pseudo-terminal after N received bytes
//   --echo 1            send back every byte received; while more than
//                       4 KB of it waits to go back, read nothing more
//   --received-file F   where the received bytes are written at the end
//   --held-file F       the number of bytes that arrived while XOFF was in
//                       force, not counting those already on their way when
//                       it went out
//   --timeout MS        end anyway after this long (default 10000)
// It prints the slave device path as its first line, "sent" once everything
// is sent, and exits with 0, or 3 when the time-out ended it before --expect
// was met.

#include "tests/support/TempDir.h"

#include <chrono>
#include <string>
#include <sys/types.h>

namespace vordex::test {

struct PtyPeerOptions {
    std::string send;                 // bytes to send
    std::chrono::milliseconds sendDelay{0};
    std::chrono::milliseconds byteGap{0};
    long expect = -1;                 // -1: not waiting for a count
    long xoffAfter = -1;
    bool xoffWhenSent = false;
    std::chrono::milliseconds hold{0};
    long hangupAfter = -1;
    bool echo = false;
    std::chrono::milliseconds timeout{10000};
};

class PtyPeer {
public:
    explicit PtyPeer(const PtyPeerOptions& options = {});
    ~PtyPeer();  // ends the peer if it still runs
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    // The slave device of the pseudo-terminal.
    const std::string& device() const { return device_; }
    // Waits until the peer has written everything it had to send.
    bool waitSent(std::chrono::milliseconds timeout);
    // Waits until the peer has ended; false if it still runs after `timeout`.
    bool waitFinished(std::chrono::milliseconds timeout);
    // The peer's exit code once it has finished (see above), -1 before.
    int exitCode() const { return exitCode_; }
    // What the peer received, once it has finished.
    std::string received() const;
    // How many bytes arrived while it held the line with XOFF.
    long receivedWhileHeld() const;

private:
    bool readLine(std::string& line, std::chrono::milliseconds timeout);

    TempDir dir_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    std::string device_;
    bool sent_ = false;
    int exitCode_ = -1;
};

} // namespace vordex::test
