#pragma once
// A TCP server of the test's own on 127.0.0.1 (POSIX only): a listening
// socket whose one connection a function handles on a thread of its own,
// and a scripted RFC 2217 server to hand it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vordex::test {

class Listener {
public:
    // `serve` gets the connection's descriptor, which is closed after it.
    explicit Listener(std::function<void(int)> serve);
    ~Listener();  // waits for `serve` to end
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // "SCHEME://127.0.0.1:PORT".
    std::string name(const char* scheme) const;

private:
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Reads exactly `count` bytes (less when the connection ends or 5 s pass).
std::string receiveExactly(int fd, std::size_t count);

// A Telnet server that takes the COM port option (or refuses it), answers
// each setting with the value asked for, except the parity when
// `parityAnswer` is set, and keeps the commands it got (code and value) and
// the data (255 undoubled). With `suspendFor`, once the flow control is set
// it asks the client to stop sending (FLOWCONTROL-SUSPEND) and frees it that
// much later. It ends when the client closes.
struct ScriptedComPortServer {
    bool acceptComPort = true;
    int parityAnswer = -1;
    std::chrono::milliseconds suspendFor{0};
    std::mutex mutex;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> commands;
    std::string data;

    void operator()(int fd);
};

} // namespace vordex::test
