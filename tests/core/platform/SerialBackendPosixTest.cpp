// The termios backend against pseudo-terminals, with a peer process playing
// the machine. A pty forces 8N1 and ignores the handshake lines, so the line
// settings are checked as termios flags instead.

#include "core/platform/SerialBackend.h"
#include "core/platform/SerialSpeed.h"
#include "core/platform/SerialTermios.h"
#include "tests/support/PtyPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vordex {
namespace {

using namespace std::chrono_literals;
using test::PtyPeer;
using test::PtyPeerOptions;

const LineSettings k8N1{9600, 'n', 8, 1, FlowControl::None};
const LineSettings k8N1Xon{9600, 'n', 8, 1, FlowControl::XonXoff};

std::string pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}

// Text as a machine's status messages: no XON or XOFF among it.
std::string text(std::size_t size)
{
    std::string bytes(size, '\n');
    for (std::size_t i = 0; i < size; ++i)
        if (i % 64 != 63)
            bytes[i] = static_cast<char>('A' + i % 26);
    return bytes;
}

// A second descriptor on the device, opened before the backend takes it: it
// sees the device's state as any other program would.
struct Observer {
    explicit Observer(const std::string& device) : fd(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~Observer()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    bool exclusive() const
    {
        int flag = -1;
        return ::ioctl(fd, TIOCGEXCL, &flag) == 0 && flag != 0;
    }
    int fd;
};

// Sends `data` in pieces of 37 bytes, a millisecond apart, as a line-by-line
// send does; says how many pieces waited out their time (the line held).
int sendInPieces(SerialBackend& backend, const std::string& data)
{
    int timedOut = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    for (std::size_t sent = 0; sent < data.size();) {
        std::size_t written = 0;
        const PortIo result = backend.writeSome(bytes + sent, std::min<std::size_t>(37, data.size() - sent), written, 500ms);
        if (result == PortIo::TimedOut)
            ++timedOut;
        else if (result != PortIo::Done) {
            ADD_FAILURE() << "the send failed after " << sent << " bytes";
            break;
        }
        sent += written;
        std::this_thread::sleep_for(1ms);
    }
    return timedOut;
}

std::unique_ptr<SerialBackend> openedOn(const PtyPeer& peer, const LineSettings& settings)
{
    auto backend = makeSystemSerialBackend();
    EXPECT_EQ(backend->open(peer.device()), OsError::None);
    EXPECT_EQ(backend->configure(settings), OsError::None);
    EXPECT_EQ(backend->setQueueSizes(102400), OsError::None);
    return backend;
}

// Reads until `count` bytes came or a read waited `wait` in vain.
std::string readBytes(SerialBackend& backend, std::size_t count, std::chrono::milliseconds wait = 2s)
{
    std::string bytes;
    std::uint8_t b = 0;
    while (bytes.size() < count && backend.read(b, wait) == PortIo::Done)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(SerialTermios, MapsLineSettingsToFlags)
{
    struct Case {
        LineSettings settings;
        speed_t speed;
        tcflag_t size;
        bool parity, odd, twoStops, rtsCts, ixoff;
    };
    const Case cases[] = {
        {{9600, 'e', 7, 2, FlowControl::None}, B9600, CS7, true, false, true, false, false},
        {{115200, 'n', 8, 1, FlowControl::None}, B115200, CS8, false, false, false, false, false},
        {{300, 'o', 5, 1, FlowControl::None}, B300, CS5, true, true, false, false, false},
        {{19200, 'n', 6, 2, FlowControl::Hardware}, B19200, CS6, false, false, true, true, false},
        {{4800, 'e', 7, 1, FlowControl::XonXoff}, B4800, CS7, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.baud);
        termios t{};
        t.c_iflag = IXON | ICRNL | ISTRIP;
        t.c_lflag = ICANON | ECHO | ISIG;
        t.c_oflag = OPOST;
        t.c_cflag = CRTSCTS | PARODD;
        ASSERT_TRUE(lineSettingsToTermios(c.settings, t));
        EXPECT_EQ(cfgetospeed(&t), c.speed);
        EXPECT_EQ(cfgetispeed(&t), c.speed);
        EXPECT_EQ(t.c_cflag & CSIZE, c.size);
        EXPECT_EQ((t.c_cflag & PARENB) != 0, c.parity);
        EXPECT_EQ((t.c_cflag & PARODD) != 0, c.odd);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStops);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.rtsCts);
        EXPECT_EQ((t.c_iflag & IXOFF) != 0, c.ixoff);
        // Output flow control is the backend's own; bytes pass unchanged.
        EXPECT_EQ(t.c_iflag & (IXON | ICRNL | ISTRIP | INPCK), 0u);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    }
}

TEST(SerialTermios, RefusesWhatTermiosCannotDo)
{
    const LineSettings bad[] = {
        {14400, 'n', 8, 1, FlowControl::None},
        {9600, 'n', 9, 1, FlowControl::None},
        {9600, 'm', 8, 1, FlowControl::None},
        {9600, 'n', 8, 3, FlowControl::None},
    };
    for (const LineSettings& s : bad) {
        termios t{};
        t.c_cflag = CS7;
        EXPECT_FALSE(lineSettingsToTermios(s, t));
        EXPECT_EQ(t.c_cflag, tcflag_t(CS7));
    }
}

TEST(SerialBackendPosix, DefaultDevices)
{
    EXPECT_EQ(defaultSerialDevice(1), "/dev/ttyS0");
    EXPECT_EQ(defaultSerialDevice(12), "/dev/ttyS11");
}

TEST(SerialBackendPosix, OpenFailuresSayWhy)
{
    auto backend = makeSystemSerialBackend();
    EXPECT_EQ(backend->open("/dev/no-such-serial-device"), OsError::NotFound);
    EXPECT_EQ(backend->open("/dev/null"), OsError::NotFound);  // not a serial device
    std::uint8_t b = 0;
    EXPECT_EQ(backend->write('x', 10ms), PortIo::Failed);
    EXPECT_EQ(backend->read(b, 10ms), PortIo::Failed);
}

// Root passes TIOCEXCL, so the lock is what keeps a second user out.
TEST(SerialBackendPosix, SecondOpenOfTheSameDeviceIsRefused)
{
    PtyPeer peer;
    auto first = makeSystemSerialBackend();
    auto second = makeSystemSerialBackend();
    ASSERT_EQ(first->open(peer.device()), OsError::None);
    EXPECT_EQ(second->open(peer.device()), OsError::InUse);
    first->close();
    EXPECT_EQ(second->open(peer.device()), OsError::None);
}

// A pty holds about 20 KB: the peer can only send it all when the backend
// drains the device into its own queue while nobody reads.
TEST(SerialBackendPosix, ReceiveQueueHoldsMoreThanTheOs)
{
    const std::string data = pattern(64 * 1024);
    PtyPeer peer({.send = data});
    auto backend = openedOn(peer, k8N1);
    ASSERT_TRUE(peer.waitSent(10s));
    EXPECT_EQ(readBytes(*backend, data.size()), data);
    std::uint8_t b = 0;
    EXPECT_EQ(backend->read(b, 20ms), PortIo::TimedOut);
}

// A virtual port has no line to lose bytes on: a far end that sends faster
// than they are taken waits until there is room, however much it sends.
// While nothing is being sent, the reader leaves what the full queue cannot
// take in the device.
TEST(SerialBackendPosix, PseudoTerminalHoldsTheFarEndBackInsteadOfDropping)
{
    const std::string data = pattern(300 * 1000);
    PtyPeer peer({.send = data, .timeout = 30s});
    auto backend = openedOn(peer, k8N1);
    std::this_thread::sleep_for(1s);  // nobody takes a byte meanwhile
    EXPECT_EQ(readBytes(*backend, data.size()), data);
    EXPECT_EQ(backend->droppedBytes(), 0u);
}

TEST(SerialBackendPosix, DiscardDropsWhatWaits)
{
    PtyPeer peer({.send = pattern(30000)});
    auto backend = openedOn(peer, k8N1);
    ASSERT_TRUE(peer.waitSent(10s));
    std::uint8_t b = 0;
    ASSERT_EQ(backend->read(b, 2s), PortIo::Done);
    backend->discard();
    EXPECT_EQ(backend->read(b, 50ms), PortIo::TimedOut);
}

TEST(SerialBackendPosix, XonXoffAreNotDataWithXonXoffFlow)
{
    const std::string sent = "A\x13" "B\x11" "C";
    for (const bool xonXoff : {true, false}) {
        // The delay lets the settings take hold before the bytes come.
        PtyPeer peer({.send = sent, .sendDelay = 300ms});
        auto backend = openedOn(peer, xonXoff ? k8N1Xon : k8N1);
        const std::string expected = xonXoff ? "ABC" : sent;
        EXPECT_EQ(readBytes(*backend, expected.size()), expected);
        std::uint8_t b = 0;
        EXPECT_EQ(backend->read(b, 100ms), PortIo::TimedOut);
    }
}

// Byte by byte, and in pieces of a line's length as the continuous send
// writes them: the same bytes arrive, and the hold is kept the same way. A
// pty takes bytes at any speed, so the pieces come at about the pace of a
// fast line (37 bytes a millisecond, three times 115200 baud): what slips
// past an XOFF is bytes per millisecond times the time it takes to see it.
TEST(SerialBackendPosix, XoffHoldsTheSendWithoutLosingAByte)
{
    const std::string data = pattern(50 * 1000);
    for (const bool pieces : {false, true}) {
        SCOPED_TRACE(pieces ? "in pieces" : "byte by byte");
        PtyPeer peer({.send = {}, .expect = 50000, .xoffAfter = 20000, .hold = 2s, .timeout = 30s});
        auto backend = openedOn(peer, k8N1Xon);
        int timedOut = 0;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
        for (std::size_t sent = 0; sent < data.size();) {
            PortIo result;
            std::size_t written = 1;
            if (pieces)
                result = backend->writeSome(bytes + sent, std::min<std::size_t>(37, data.size() - sent), written, 500ms);
            else
                result = backend->write(bytes[sent], 500ms);
            if (result == PortIo::TimedOut) {
                ++timedOut;
                written = pieces ? written : 0;
            } else {
                ASSERT_EQ(result, PortIo::Done);
            }
            sent += written;
            if (pieces)
                std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(peer.waitFinished(10s));
        EXPECT_EQ(peer.exitCode(), 0);
        EXPECT_EQ(peer.received(), data);
        EXPECT_GE(timedOut, 2);  // the 2 s hold was waited out in 500 ms steps
        // At most the 16 bytes the backend lets wait in the OS queue, and the
        // few on their way when the XOFF went out; ignoring it would be thousands.
        EXPECT_LE(peer.receivedWhileHeld(), 32);
    }
}

// The machine has sent more than the queue holds (its messages, or the echo
// of what it got) when it says XOFF: the XOFF is seen all the same. What
// found the queue full is dropped, the newest bytes, and counted.
TEST(SerialBackendPosix, XoffBehindAFullQueueStillHoldsTheSend)
{
    const std::string messages = text(103000);
    const std::string data = pattern(50 * 1000);
    PtyPeer peer({.send = messages, .sendDelay = 300ms, .expect = 50000, .xoffWhenSent = true, .hold = 2s,
                  .timeout = 30s});
    auto backend = openedOn(peer, k8N1Xon);
    const int timedOut = sendInPieces(*backend, data);
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), data);
    EXPECT_GE(timedOut, 2);
    EXPECT_LE(peer.receivedWhileHeld(), 32);
    EXPECT_EQ(backend->droppedBytes(), 600u);
    EXPECT_EQ(readBytes(*backend, 102400), messages.substr(0, 102400));
    std::uint8_t b = 0;
    EXPECT_NE(backend->read(b, 50ms), PortIo::Done);  // the peer has hung up by now
}

// The machine's messages filled the queue before the send, and the rest of
// them and its XOFF still wait in the virtual port: the send reads them
// first, and holds.
TEST(SerialBackendPosix, XoffLeftInTheDeviceBeforeTheSendStillHoldsIt)
{
    const std::string data = pattern(5000);
    PtyPeer peer({.send = text(300000), .expect = 5000, .xoffWhenSent = true, .hold = 2s, .timeout = 30s});
    auto backend = openedOn(peer, k8N1Xon);
    std::this_thread::sleep_for(1s);
    const int timedOut = sendInPieces(*backend, data);
    ASSERT_TRUE(peer.waitFinished(10s));
    EXPECT_EQ(peer.received(), data);
    EXPECT_GE(timedOut, 2);
    EXPECT_LE(peer.receivedWhileHeld(), 32);
}

// The exclusive use is a flag of the device, not of the descriptor: on a
// virtual port, whose other side keeps the device alive, it would keep
// every other user out after a user was killed (root passes it, so the test
// looks at the flag itself, and tries as an ordinary user where it can).
TEST(SerialBackendPosix, VirtualPortIsFreeAgainAfterCloseOrAKill)
{
    PtyPeer peer;
    Observer observer(peer.device());
    ASSERT_GE(observer.fd, 0);
    auto backend = makeSystemSerialBackend();
    ASSERT_EQ(backend->open(peer.device()), OsError::None);
    // The exclusive-use flag would outlive a killed user here; the lock
    // keeps a second user out instead.
    EXPECT_FALSE(observer.exclusive());
    auto second = makeSystemSerialBackend();
    EXPECT_EQ(second->open(peer.device()), OsError::InUse);
    backend->close();
    EXPECT_EQ(second->open(peer.device()), OsError::None);
    second->close();

    // A user killed with the port open, then the same user (an unprivileged
    // one when the test runs as root, which the flag would not stop) opens
    // it three times.
    ASSERT_EQ(::chmod(peer.device().c_str(), 0666), 0);
    const auto asUser = [] {
        return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
    };
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        ::close(ready[0]);
        if (!asUser())
            ::_exit(100);
        auto user = makeSystemSerialBackend();
        const char opened = user->open(peer.device()) == OsError::None ? 1 : 0;
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &opened, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char opened = 0;
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(opened, 1);
    ::kill(killed, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!asUser())
            ::_exit(100);
        auto user = makeSystemSerialBackend();
        int opened = 0;
        for (int i = 0; i < 3; ++i) {
            opened += user->open(peer.device()) == OsError::None;
            user->close();
        }
        ::_exit(opened);
    }
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);  // opened each time
}

// A pty carries 8 bits with no parity whatever it is told, and keeps the
// rest: every frame is taken, on every open alike.
TEST(SerialBackendPosix, PseudoTerminalTakesEveryFrameOnEveryOpen)
{
    PtyPeer peer;
    const LineSettings frames[] = {
        {9600, 'e', 7, 2, FlowControl::None},
        {9600, 'o', 7, 1, FlowControl::XonXoff},
        {4800, 'n', 5, 1, FlowControl::None},
        {19200, 'e', 8, 2, FlowControl::Hardware},
    };
    auto backend = makeSystemSerialBackend();
    for (int round = 0; round < 3; ++round) {
        for (const LineSettings& s : frames) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << s.parity << int(s.dataBits));
            ASSERT_EQ(backend->open(peer.device()), OsError::None);
            EXPECT_EQ(backend->configure(s), OsError::None);
            EXPECT_EQ(backend->lastRefusal(), LineRefusal::None);
            backend->close();
        }
    }
}

// Rates with no termios constant, as the setup dialog offers some, and any
// other the device takes.
TEST(SerialBackendPosix, AnyRateTheDeviceTakes)
{
    if (!anySpeedSupported())
        GTEST_SKIP() << "this system sets only the termios rates";
    PtyPeer peer;
    Observer observer(peer.device());
    auto backend = makeSystemSerialBackend();
    ASSERT_EQ(backend->open(peer.device()), OsError::None);
    for (const std::uint32_t baud : {14400u, 28800u, 12345u, 250000u, 9600u}) {
        SCOPED_TRACE(baud);
        EXPECT_EQ(backend->configure({baud, 'n', 8, 1, FlowControl::None}), OsError::None);
        std::uint32_t inForce = 0;
        ASSERT_TRUE(speedInForce(observer.fd, inForce));
        EXPECT_EQ(inForce, baud);
    }
}

TEST(SerialBackendPosix, HangUpFailsTheNextCallsAndThePortOpensAgain)
{
    auto backend = makeSystemSerialBackend();
    {
        PtyPeer peer({.send = {}, .hangupAfter = 1000});
        ASSERT_EQ(backend->open(peer.device()), OsError::None);
        ASSERT_EQ(backend->configure(k8N1), OsError::None);
        // The line goes quiet before the machine hangs up, so the reader,
        // not a write, is the one that finds the hang-up.
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(backend->write('x', 1s), PortIo::Done);
        std::uint8_t b = 0;
        EXPECT_EQ(backend->read(b, 1s), PortIo::Failed);
        EXPECT_EQ(backend->write('x', 1s), PortIo::Failed);
        EXPECT_EQ(backend->lastError(), OsError::Io);
        backend->close();
    }
    // Opened again, with XON/XOFF, written as the paced way writes: with no
    // wait, a try each millisecond. Nothing of the hang-up may hold it.
    PtyPeer peer({.send = {}, .expect = 3});
    ASSERT_EQ(backend->open(peer.device()), OsError::None);
    ASSERT_EQ(backend->configure(k8N1Xon), OsError::None);
    for (const char c : std::string("abc")) {
        int tries = 1;
        while (backend->write(static_cast<std::uint8_t>(c), 0ms) == PortIo::TimedOut && tries < 100) {
            std::this_thread::sleep_for(1ms);
            ++tries;
        }
        EXPECT_LT(tries, 5) << c;
    }
    ASSERT_TRUE(peer.waitFinished(5s));
    EXPECT_EQ(peer.received(), "abc");
}

} // namespace
} // namespace vordex
