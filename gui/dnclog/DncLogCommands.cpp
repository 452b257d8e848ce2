/*
 * Opens the journal window on command, creating it at the first call and reusing it later. The
 * journal path is asked for only at creation, so an existing window keeps the path it was given.
 */
#include "gui/dnclog/DncLogCommands.h"

#include "core/dnc/DncJournal.h"
#include "core/settings/Beallitasok.h"
#include "gui/widgets/CommandHandlers.h"
#include "gui/widgets/FeatureHost.h"

namespace vordex::gui {

DncLogCommands::DncLogCommands(DncLogContext context, CommandHandlers& handlers) : context_(std::move(context))
{
    handlers.add(CommandId::ADncNaplo, [this] { ADncNaploExecute(); });
}

void DncLogCommands::ADncNaploExecute()
{
    // The QPointer turns null when the window is destroyed, so a new one is then made.
    if (!window_)
        window_ = new DncLogWindow(context_.journal(), context_.mainWindow);
    window_->open();
}

void hostDncLog(FeatureHost& host)
{
    DncLogContext context;
    context.mainWindow = host.window.window;
    context.journal = [settings = host.settings]() -> std::filesystem::path {
        // An empty path stands for having no working directory.
        if (!settings || settings->InitDir.empty())
            return {};
        return settings->initPath(kJournalFileName);
    };
    host.host<DncLogCommands>(std::move(context));
}

} // namespace vordex::gui
