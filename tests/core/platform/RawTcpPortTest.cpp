// A raw TCP port against a listening socket of the test on 127.0.0.1: the
// same test on POSIX and on Windows (Winsock), where the network device is
// the one port kind both systems share.

#include "core/platform/SerialBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
using Socket = SOCKET;
// SOCKET is unsigned on Windows, so failure is tested against this constant and not with "< 0".
constexpr Socket kNoSocket = INVALID_SOCKET;
void closeSocket(Socket s) { ::closesocket(s); }
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
using Socket = int;
constexpr Socket kNoSocket = -1;
void closeSocket(Socket s) { ::close(s); }
#endif

namespace vordex {
namespace {

using namespace std::chrono_literals;

// Takes one connection, sends back what it reads until `count` bytes came,
// then closes it.
class EchoServer {
public:
    explicit EchoServer(std::size_t count)
    {
#ifdef _WIN32
        // Winsock must be started before the first socket call, or that call fails.
        WSADATA data{};
        ::WSAStartup(MAKEWORD(2, 2), &data);
#endif
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the zeroed address, so the system picks a free one; getsockname
        // below reads back which.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Listening starts before the thread does, so a client may connect as soon as the
        // constructor returns, even if accept has not been reached yet.
        EXPECT_EQ(::listen(listen_, 1), 0);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, count] {
            const Socket s = ::accept(listen_, nullptr, nullptr);
            if (s == kNoSocket)
                return;
            char buffer[4096];
            // TCP keeps no message borders: 1024 bytes may come as one piece or as several, so the
            // loop adds up bytes rather than counting reads.
            for (std::size_t echoed = 0; echoed < count;) {
                const int n = static_cast<int>(::recv(s, buffer, sizeof buffer, 0));
                // 0 means the client closed its side, a negative value an error; either ends the
                // echo early.
                if (n <= 0)
                    break;
                ::send(s, buffer, n, 0);
                echoed += static_cast<std::size_t>(n);
            }
            closeSocket(s);
        });
    }
    ~EchoServer()
    {
        // The thread uses listen_ in accept, so it has to end before that socket is closed.
        // Destroying a joinable std::thread would also terminate the program.
        thread_.join();
        closeSocket(listen_);
    }
    std::string name() const { return "tcp://127.0.0.1:" + std::to_string(port_); }

private:
    Socket listen_ = kNoSocket;
    int port_ = 0;
    std::thread thread_;
};

TEST(RawTcpPort, PassesEveryByteBothWaysAndTellsTheCloseOfTheOtherEnd)
{
    // 4 x 256 = 1024 bytes, each value four times, so zero bytes, XON and XOFF are among them and
    // a byte treated as special would show up as a difference.
    std::string data;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b)
            data.push_back(static_cast<char>(b));
    // Kept outside the block because the name is needed again after the server is destroyed.
    std::string name;
    {
        EchoServer server(data.size());
        name = server.name();
        auto port = makeSystemSerialBackend();
        ASSERT_EQ(port->open(name), OsError::None);
        ASSERT_EQ(port->configure({115200, 'n', 8, 1, FlowControl::None}), OsError::None);
        std::size_t written = 0;
        ASSERT_EQ(port->writeSome(reinterpret_cast<const std::uint8_t*>(data.data()), data.size(), written, 5s),
                  PortIo::Done);
        std::string back;
        std::uint8_t b = 0;
        // Stops at the full length or at the first read that is not Done, so missing bytes show up
        // as a mismatch below instead of an endless loop.
        while (back.size() < data.size() && port->read(b, 3s) == PortIo::Done)
            back.push_back(static_cast<char>(b));
        EXPECT_EQ(back, data);
        // The server closes once it has echoed data.size() bytes, so this read must report a
        // failure and not a timeout.
        EXPECT_EQ(port->read(b, 3s), PortIo::Failed);
        EXPECT_EQ(port->lastError(), OsError::ClosedByPeer);
    }
    // The server is gone: nothing listens there now.
    auto port = makeSystemSerialBackend();
    EXPECT_EQ(port->open(name), OsError::Refused);
}

} // namespace
} // namespace vordex
