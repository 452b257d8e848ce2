/*
 * Stores one handler per command in an array indexed by the command's id.
 */
#include "gui/widgets/CommandHandlers.h"

#include <stdexcept>
#include <string>

namespace vordex::gui {

void CommandHandlers::add(CommandId id, Handler handler)
{
    Handler& slot = handlers_[std::size_t(id)];
    // Thrown before the assignment, so the first handler stays in place.
    if (slot)
        throw std::logic_error("command " + std::string(command(id).name) + " has a handler already");
    slot = std::move(handler);
}

bool CommandHandlers::run(CommandId id) const
{
    const Handler& handler = handlers_[std::size_t(id)];
    if (!handler)
        return false;
    handler();
    return true;
}

} // namespace vordex::gui
