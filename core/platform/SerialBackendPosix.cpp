#include "core/platform/SerialBackend.h"

// Placeholder until the Posix backend lands (same session).
namespace vordex {

namespace {
class NoBackend : public SerialBackend {
public:
    OsError open(const std::string&) override { return OsError::NotFound; }
    OsError configure(const LineSettings&) override { return OsError::NotFound; }
    OsError setQueueSizes(std::uint32_t) override { return OsError::NotFound; }
    PortIo write(std::uint8_t, std::chrono::milliseconds) override { return PortIo::Failed; }
    PortIo read(std::uint8_t&, std::chrono::milliseconds) override { return PortIo::Failed; }
    void discard() override {}
    OsError lastError() const override { return OsError::NotFound; }
    void close() override {}
};
} // namespace

std::unique_ptr<SerialBackend> makeSystemSerialBackend() { return std::make_unique<NoBackend>(); }
std::string defaultSerialDevice(int comNumber) { return "/dev/ttyS" + std::to_string(comNumber - 1); }

} // namespace vordex
