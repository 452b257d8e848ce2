#pragma once
// A termios tty as the device beneath a serial line (POSIX only): a serial
// adapter, or the slave side of a pseudo-terminal (a virtual port such as
// socat's). Exclusive use by a lock that goes with the process, and by the
// device's exclusive-use flag where a killed user cannot leave it behind.

#include "core/platform/DescriptorDevice.h"

namespace vordex {

class TermiosDevice : public DescriptorDevice {
public:
    TermiosDevice() = default;
    ~TermiosDevice() override;

    OsError open(const std::string& name, Clock::time_point deadline) override;
    OsError configure(const LineSettings& settings, LineRefusal& refusal) override;
    std::optional<std::size_t> queued() const override;
    std::optional<std::uint64_t> unsentAfterFailure() const override;
    void flush() override;

private:
    void release(int fd) override;

    bool pty_ = false;
};

} // namespace vordex
