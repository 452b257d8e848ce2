#pragma once
// Serial devices for tests that need ports to open but move no bytes: the
// devices named in `present` open, any other fails as missing. Every backend
// made from one FakeSerialDevices shares its list and its record of opens.

#include "core/platform/SerialBackend.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vordex::test {

struct FakeSerialDevices {
    std::set<std::string> present;
    std::vector<std::string> opened;  // every open() asked for, in order
    std::string openNow;              // the device open at the moment, if any

    std::unique_ptr<SerialBackend> backend();
};

class FakeSerialBackend : public SerialBackend {
public:
    explicit FakeSerialBackend(FakeSerialDevices& devices) : devices_(devices) {}

    OsError open(const std::string& device) override
    {
        devices_.opened.push_back(device);
        if (!devices_.present.count(device))
            return error_ = OsError::NotFound;
        devices_.openNow = device;
        return error_ = OsError::None;
    }
    OsError configure(const LineSettings&) override { return OsError::None; }
    OsError setQueueSizes(std::uint32_t) override { return OsError::None; }
    PortIo write(std::uint8_t, std::chrono::milliseconds) override { return PortIo::Done; }
    PortIo read(std::uint8_t&, std::chrono::milliseconds) override { return PortIo::TimedOut; }
    void discard() override {}
    OsError lastError() const override { return error_; }
    void close() override { devices_.openNow.clear(); }

private:
    FakeSerialDevices& devices_;
    OsError error_ = OsError::None;
};

inline std::unique_ptr<SerialBackend> FakeSerialDevices::backend() { return std::make_unique<FakeSerialBackend>(*this); }

} // namespace vordex::test
