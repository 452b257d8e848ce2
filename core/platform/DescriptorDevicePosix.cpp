#include "core/platform/DescriptorDevice.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace vordex {

DescriptorDevice::~DescriptorDevice()
{
    // A subclass has closed the descriptor in its own destructor (its
    // release() is gone by now); what is left is the pipe.
    if (fd_ >= 0) {
        ::close(fd_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
}

OsError DescriptorDevice::adopt(int fd)
{
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        const OsError error = osErrorFromErrno(errno);
        release(fd);
        ::close(fd);
        return error;
    }
    fd_ = fd;
    return OsError::None;
}

DeviceTransfer DescriptorDevice::read(std::uint8_t* data, std::size_t size)
{
    const ssize_t n = ::read(fd_, data, size);
    if (n > 0)
        return {static_cast<std::size_t>(n), OsError::None};
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return {};
    // End of file on a tty is a hang-up (on a socket, the far end closed).
    return {0, n == 0 ? OsError::Io : osErrorFromErrno(errno)};
}

DeviceTransfer DescriptorDevice::write(const std::uint8_t* data, std::size_t size)
{
    const ssize_t n = ::write(fd_, data, size);
    if (n > 0)
        return {static_cast<std::size_t>(n), OsError::None};
    if (n < 0 && errno != EAGAIN && errno != EINTR)
        return {0, osErrorFromErrno(errno)};
    return {};  // the OS queue is full (or the handshake holds the line)
}

DeviceWait DescriptorDevice::waitReadable(OsError& error)
{
    pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) {
        if (errno == EINTR)
            return DeviceWait::Nothing;
        error = osErrorFromErrno(errno);
        return DeviceWait::Failed;
    }
    if (p[1].revents)
        return DeviceWait::Woken;
    return p[0].revents ? DeviceWait::Ready : DeviceWait::Nothing;
}

void DescriptorDevice::wake()
{
    const char wake = 0;
    [[maybe_unused]] const ssize_t ignored = ::write(wake_[1], &wake, 1);
}

bool DescriptorDevice::inputWaiting() const
{
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

DeviceWait DescriptorDevice::waitWritable(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd_, POLLOUT, 0};
    const int ready = ::poll(&p, 1, left < 0 ? 0 : static_cast<int>(left));
    if (ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return DeviceWait::Failed;
    return ready == 0 ? DeviceWait::Nothing : DeviceWait::Ready;  // an interrupted wait: look again
}

void DescriptorDevice::close()
{
    if (fd_ < 0)
        return;
    ::close(wake_[0]);
    ::close(wake_[1]);
    wake_[0] = wake_[1] = -1;
    release(fd_);
    ::close(fd_);
    fd_ = -1;
}

} // namespace vordex
