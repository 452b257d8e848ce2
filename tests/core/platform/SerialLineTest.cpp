// The serial line over a byte device that is no tty: one end of a socket
// pair, the test holding the other end as the machine. What a network device
// will be beneath the same line.

#include "core/platform/DescriptorDevice.h"
#include "core/platform/SerialLine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vordex {
namespace {

using namespace std::chrono_literals;

// The line's end of the pair; `openError` stands for a device that fails to
// open (one that does not answer).
class SocketDevice : public DescriptorDevice {
public:
    // The descriptor is borrowed: Pair still owns it and closes it.
    SocketDevice(int fd, OsError openError) : fd_(fd), openError_(openError) {}
    ~SocketDevice() override { close(); }

    OsError open(const std::string&, Clock::time_point) override
    {
        if (openError_ != OsError::None)
            return openError_;
        // The line gets a duplicate, so closing the device leaves fds[0] open for ~Pair() to
        // close. O_NONBLOCK belongs to the open socket and not to the number, so it holds for
        // fds[0] too, while the machine's end, fds[1], stays blocking.
        const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        return adopt(fd);
    }
    // Accepts any settings and acts on none, so XON/XOFF has to be handled above the device.
    OsError configure(const LineSettings&, LineRefusal&) override { return OsError::None; }
    std::optional<std::size_t> queued() const override { return 0; }
    std::optional<std::uint64_t> unsentAfterFailure() const override { return std::nullopt; }
    void flush() override {}

private:
    int fd_;
    OsError openError_;
};

struct Pair {
    // EXPECT and not ASSERT, as ASSERT contains a return that a constructor does not allow. If the
    // call fails, both entries stay -1 and the destructor skips them.
    Pair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0); }
    ~Pair()
    {
        for (const int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    void machineSends(const std::string& bytes)
    {
        ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    std::string machineReceived()
    {
        char buffer[256];
        // One blocking read of up to 256 bytes: with nothing sent yet it waits, so call it after a
        // write that succeeded.
        const ssize_t n = ::read(fds[1], buffer, sizeof buffer);
        return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
    }
    int fds[2] = {-1, -1};
};

std::string readAll(SerialBackend& line, std::size_t count)
{
    std::string bytes;
    std::uint8_t b = 0;
    // The 2 s hold for each byte, not for the whole string. A timeout or failure ends the loop
    // early and the caller gets a short string.
    while (bytes.size() < count && line.read(b, 2s) == PortIo::Done)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(SerialLine, XonXoffSteersTheOutputOverADeviceThatIsNoTty)
{
    Pair pair;
    SerialLine line(std::make_unique<SocketDevice>(pair.fds[0], OsError::None));
    ASSERT_EQ(line.open("socket"), OsError::None);
    ASSERT_EQ(line.configure(LineSettings{.flow = FlowControl::XonXoff}), OsError::None);
    // The literal is split because \x13C would be read as a single hex escape. The C lies behind
    // the XOFF, so once it has been read the XOFF has been taken in too, before the write below.
    pair.machineSends("AB\x13" "C");
    EXPECT_EQ(readAll(line, 3), "ABC");  // the XOFF is no data
    const std::uint8_t data[] = {'G', '1', '\n'};
    std::size_t written = 0;
    EXPECT_EQ(line.writeSome(data, sizeof data, written, 100ms), PortIo::TimedOut);
    EXPECT_EQ(written, 0u);
    pair.machineSends("\x11");
    EXPECT_EQ(line.writeSome(data, sizeof data, written, 2s), PortIo::Done);
    EXPECT_EQ(pair.machineReceived(), "G1\n");
}

TEST(SerialLine, FarEndGoneFailsTheCallsUntilClose)
{
    Pair pair;
    SerialLine line(std::make_unique<SocketDevice>(pair.fds[0], OsError::None));
    ASSERT_EQ(line.open("socket"), OsError::None);
    pair.machineSends("X");
    ::close(pair.fds[1]);
    // ~Pair() skips -1; with the old number left here it would close that descriptor a second
    // time.
    pair.fds[1] = -1;
    std::uint8_t b = 0;
    ASSERT_EQ(line.read(b, 2s), PortIo::Done);  // what came before is still delivered
    EXPECT_EQ(b, 'X');
    EXPECT_EQ(line.read(b, 2s), PortIo::Failed);
    EXPECT_EQ(line.lastError(), OsError::Io);
    EXPECT_EQ(line.write('Y', 100ms), PortIo::Failed);
    EXPECT_EQ(line.unsentAtFailure(), std::nullopt);
}

TEST(SerialLine, DeviceThatDoesNotOpenLeavesTheLineClosed)
{
    Pair pair;
    SerialLine line(std::make_unique<SocketDevice>(pair.fds[0], OsError::NoAnswer));
    EXPECT_EQ(line.open("socket"), OsError::NoAnswer);
    EXPECT_EQ(line.lastError(), OsError::NoAnswer);
    std::uint8_t b = 0;
    EXPECT_EQ(line.read(b, 10ms), PortIo::Failed);
    // The read on the closed line replaces the error that open() left.
    EXPECT_EQ(line.lastError(), OsError::NotFound);
}

} // namespace
} // namespace vordex
