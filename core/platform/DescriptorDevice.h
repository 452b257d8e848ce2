#pragma once
// A byte device on a POSIX file descriptor (POSIX only): the moving of bytes
// and the waiting with poll() of a tty (and of the tests' socket pairs). The
// descriptor is non-blocking; a pipe beside it lets wake() end a wait for
// input. What differs per kind of device (how it is opened and set up, what
// it can tell of its transmit queue) is left to the subclass. The network
// ports, which Windows has as well, have a device of their own
// (NetworkDevice.h over TcpStream.h), which sends with MSG_NOSIGNAL.

#include "core/platform/SerialDevice.h"

namespace vordex {

class DescriptorDevice : public SerialDevice {
public:
    DescriptorDevice() = default;
    ~DescriptorDevice() override;
    DescriptorDevice(const DescriptorDevice&) = delete;
    DescriptorDevice& operator=(const DescriptorDevice&) = delete;

    DeviceTransfer read(std::uint8_t* data, std::size_t size) override;
    DeviceTransfer write(const std::uint8_t* data, std::size_t size) override;
    DeviceWait waitReadable(OsError& error) override;
    void wake() override;
    bool inputWaiting() const override;
    DeviceWait waitWritable(Clock::time_point deadline) override;
    // Closes the descriptor (after release()) and the wake pipe.
    void close() override;

protected:
    // Takes over the open, non-blocking descriptor `fd`. On a failure the
    // descriptor is released and closed.
    OsError adopt(int fd);
    // Undoes what the subclass set on the descriptor before it is closed.
    virtual void release(int) {}
    int descriptor() const { return fd_; }

private:
    int fd_ = -1;
    int wake_[2] = {-1, -1};  // a pipe: a byte in it ends waitReadable()
};

} // namespace vordex
