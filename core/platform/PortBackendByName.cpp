/*
 * Each open() chooses the backend anew, and the other calls go through active() to whichever was
 * chosen last.
 */
#include "core/platform/PortBackendByName.h"

#include "core/platform/NetworkAddress.h"
#include "core/platform/NetworkDevice.h"
#include "core/platform/SerialLine.h"

namespace vordex {

PortBackendByName::PortBackendByName(std::unique_ptr<SerialBackend> osBackend) : os_(std::move(osBackend)) {}

OsError PortBackendByName::open(const std::string& device)
{
    // Closing comes before the reset, because active() would afterwards mean the OS backend and
    // the network line would miss its close().
    active().close();
    network_.reset();
    if (isNetworkPortName(device))
        network_ = std::make_unique<SerialLine>(std::make_unique<NetworkDevice>());
    return active().open(device);
}

std::unique_ptr<SerialBackend> makeSystemSerialBackend()
{
    return std::make_unique<PortBackendByName>(makeOsSerialBackend());
}

} // namespace vordex
