#include "core/platform/RemovedOnSignal.h"

#include "core/platform/RemovalSlots.h"

namespace vordex {

namespace {
// Constant-initialised, so a handler may read it before anything was added.
constinit RemovalTable table;
} // namespace

RemovalTable& removalTable() { return table; }

void RemovedOnSignal::add(const std::filesystem::path& file)
{
    release();
    installRemovalHandlers();
    slot_ = removalTable().add(file.native());
}

void RemovedOnSignal::release()
{
    if (slot_ < 0)
        return;
    removalTable().release(slot_);
    slot_ = -1;
}

} // namespace vordex
