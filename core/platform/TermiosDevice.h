#pragma once
// A termios tty as the device beneath a serial line (POSIX only): a serial
// adapter, or the slave side of a pseudo-terminal (a virtual port such as
// socat's). Exclusive use by a lock that goes with the process, and by the
// device's exclusive-use flag where a killed user cannot leave it behind.

#include "core/platform/SerialDevice.h"

namespace vordex {

class TermiosDevice : public SerialDevice {
public:
    TermiosDevice() = default;
    ~TermiosDevice() override;
    TermiosDevice(const TermiosDevice&) = delete;
    TermiosDevice& operator=(const TermiosDevice&) = delete;

    OsError open(const std::string& name, Clock::time_point deadline) override;
    OsError configure(const LineSettings& settings, LineRefusal& refusal) override;
    DeviceTransfer read(std::uint8_t* data, std::size_t size) override;
    DeviceTransfer write(const std::uint8_t* data, std::size_t size) override;
    DeviceWait waitReadable(OsError& error) override;
    void wake() override;
    bool inputWaiting() const override;
    DeviceWait waitWritable(Clock::time_point deadline) override;
    std::optional<std::size_t> queued() const override;
    std::optional<std::uint64_t> unsentAfterFailure() const override;
    void flush() override;
    void close() override;

private:
    int fd_ = -1;
    int wake_[2] = {-1, -1};  // a pipe: a byte in it ends waitReadable()
    bool pty_ = false;
};

} // namespace vordex
