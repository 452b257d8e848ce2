/*
 * Runs a small TCP server inside the test process. The listener binds a loopback port, then
 * accepts one connection on its own thread and hands it to a function. The scripted server is such
 * a function: it takes the Telnet stream apart byte by byte, records data and commands under its
 * mutex, and answers each COM port command on the same socket. The test may look at the records
 * from its own thread while holding that mutex.
 */
#include "tests/support/ScriptedComPortServer.h"

#include "core/platform/TelnetComPort.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vordex::test {

// The port in the zeroed address is 0, so the system picks a free one and getsockname reads it
// back. The socket listens before the thread starts, so a client can connect as soon as the
// constructor returns.
Listener::Listener(std::function<void(int)> serve)
{
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listen_, 1);
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, serve = std::move(serve)] {
        pollfd p{listen_, POLLIN, 0};
        // Without this limit of 10 s, the join in the destructor would hang when no client ever
        // connects.
        if (::poll(&p, 1, 10000) <= 0)
            return;
        const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        serve(fd);
        ::close(fd);
    });
}

Listener::~Listener()
{
    // The join comes first because the thread may still be polling listen_.
    thread_.join();
    ::close(listen_);
}

std::string Listener::name(const char* scheme) const
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_);
}

std::string receiveExactly(int fd, std::size_t count)
{
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            break;
        // Asking for no more than is missing leaves the following bytes in the socket for the next
        // call. The time limit starts anew with each piece that arrives.
        const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, count - bytes.size()), 0);
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

// The mutex makes this object impossible to copy, so a std::function has to reach it through a
// reference, such as std::ref or a lambda.
void ScriptedComPortServer::operator()(int fd)
{
    using namespace telnet;
    using Bytes = std::vector<std::uint8_t>;
    const Bytes hello{kIac, acceptComPort ? kDo : kDont, kComPort};
    ::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL);
    Bytes sub;
    // The state lives outside the receive loop, so a Telnet sequence split over two reads is still
    // put together correctly.
    enum { Data, Iac, Option, Sub, SubIac } state = Data;
    std::uint8_t buffer[512];
    using Clock = std::chrono::steady_clock;
    bool suspended = false;
    Clock::time_point resumeAt{};
    const auto command = [fd](ComPortCommand code) {
        const Bytes wire = TelnetComPort::command(code, {});
        ::send(fd, wire.data(), wire.size(), MSG_NOSIGNAL);
    };
    for (;;) {
        int wait = 10000;
        // During a suspension the poll ends when the resume is due. The lower bound of 0 matters,
        // since poll takes a negative time as no limit.
        if (suspended)
            wait = static_cast<int>(std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(resumeAt - Clock::now()).count()));
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        // Checked after every poll and not only after a time-out, so a client that keeps sending
        // cannot delay the resume.
        if (suspended && Clock::now() >= resumeAt) {
            command(static_cast<ComPortCommand>(static_cast<int>(ComPortCommand::FlowControlResume) + kComPortAnswer));
            suspended = false;
        }
        if (ready < 0 || (ready == 0 && wait == 10000))
            return;
        if (ready == 0)
            continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i) {
            const std::uint8_t b = buffer[i];
            switch (state) {
            case Data:
                if (b == kIac) {
                    state = Iac;
                } else {
                    std::lock_guard lock(mutex);
                    data.push_back(static_cast<char>(b));
                }
                break;
            case Iac:
                if (b == kIac) {
                    std::lock_guard lock(mutex);
                    data.push_back(static_cast<char>(b));
                }
                // A doubled 255 is one data byte. Other commands but SB are taken to carry one
                // option byte, which the Option state swallows unanswered.
                state = b == kSb ? Sub : b == kIac ? Data : Option;
                sub.clear();
                break;
            case Option: state = Data; break;
            case Sub:
                if (b == kIac)
                    state = SubIac;
                else
                    sub.push_back(b);
                break;
            case SubIac:
                // Inside a subnegotiation a doubled 255 stands for one byte of the value, and only
                // SE ends it.
                if (b != kSe) {
                    sub.push_back(b);
                    state = Sub;
                    break;
                }
                state = Data;
                // sub holds the option, the command code and then the value. For 9600 baud the
                // value is the four bytes 0, 0, 37, 128.
                if (sub.size() < 2 || sub[0] != kComPort)
                    break;
                Bytes value(sub.begin() + 2, sub.end());
                {
                    // The command is recorded before the answer goes out, so a client that has its
                    // answer can count on the record being there.
                    std::lock_guard lock(mutex);
                    commands.emplace_back(sub[1], value);
                }
                // Replaced after the recording, so commands keeps the parity that was asked for.
                if (sub[1] == static_cast<std::uint8_t>(ComPortCommand::SetParity) && parityAnswer >= 0)
                    value = {static_cast<std::uint8_t>(parityAnswer)};
                const Bytes answer =
                    TelnetComPort::command(static_cast<ComPortCommand>(sub[1] + kComPortAnswer), value);
                ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
                if (sub[1] == static_cast<std::uint8_t>(ComPortCommand::SetControl) && suspendFor.count() > 0) {
                    command(static_cast<ComPortCommand>(static_cast<int>(ComPortCommand::FlowControlSuspend)
                                                        + kComPortAnswer));
                    suspended = true;
                    resumeAt = Clock::now() + suspendFor;
                }
                break;
            }
        }
    }
}

} // namespace vordex::test
