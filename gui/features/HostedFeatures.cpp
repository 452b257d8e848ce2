#include "gui/features/HostedFeatures.h"

#include "gui/backplot/BackplotCommands.h"
#include "gui/codegen/ProfileCommands.h"
#include "gui/dnclog/DncLogCommands.h"
#include "gui/tooltables/ToolTableCommands.h"

namespace vordex::gui {

// A new window is one line here: its folder's host function.
void hostFeatures(FeatureHost& host)
{
    hostToolTableCommands(host);
    hostProfileCommands(host);
    hostBackplot(host);
    hostDncLog(host);
}

} // namespace vordex::gui
