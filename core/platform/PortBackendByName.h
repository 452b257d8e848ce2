#pragma once
// The port object's backend that picks the device by the name it opens: a
// network port name goes to a serial line over a NetworkDevice, any other
// name to the backend of the OS's serial devices.

#include "core/platform/SerialBackend.h"

namespace vordex {

class PortBackendByName : public SerialBackend {
public:
    explicit PortBackendByName(std::unique_ptr<SerialBackend> osBackend);

    OsError open(const std::string& device) override;
    OsError configure(const LineSettings& settings) override { return active().configure(settings); }
    OsError setQueueSizes(std::uint32_t bytes) override { return active().setQueueSizes(bytes); }
    PortIo write(std::uint8_t byte, std::chrono::milliseconds wait) override { return active().write(byte, wait); }
    PortIo writeSome(const std::uint8_t* data, std::size_t size, std::size_t& written,
                     std::chrono::milliseconds wait) override
    {
        return active().writeSome(data, size, written, wait);
    }
    PortIo read(std::uint8_t& byte, std::chrono::milliseconds wait) override { return active().read(byte, wait); }
    void discard() override { active().discard(); }
    OsError lastError() const override { return active().lastError(); }
    LineRefusal lastRefusal() const override { return active().lastRefusal(); }
    std::uint64_t droppedBytes() const override { return active().droppedBytes(); }
    std::optional<std::uint64_t> unsentAtFailure() const override { return active().unsentAtFailure(); }
    void close() override { active().close(); }

private:
    SerialBackend& active() const { return network_ ? *network_ : *os_; }

    std::unique_ptr<SerialBackend> os_;
    std::unique_ptr<SerialBackend> network_;  // while a network port is the one in use
};

} // namespace vordex
