#pragma once
// What each command runs, keyed by its id. Every feature registers its own
// commands here when the main window creates it; the window runs the handler
// of a command when its action is triggered. Commands without a handler have
// no behaviour of their own yet, or need none (a check item ticks itself,
// the edit commands act on the focused field).

#include "core/app/CommandTable.h"

#include <array>
#include <functional>

namespace vordex::gui {

class CommandHandlers {
public:
    using Handler = std::function<void()>;

    // A command has one handler: a second one for the same command throws
    // std::logic_error.
    void add(CommandId id, Handler handler);
    // Runs the command's handler, if it has one; false when it has none.
    bool run(CommandId id) const;
    bool has(CommandId id) const { return bool(handlers_[std::size_t(id)]); }

private:
    std::array<Handler, CommandCount> handlers_;
};

} // namespace vordex::gui
