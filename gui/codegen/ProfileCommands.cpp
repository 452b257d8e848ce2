/*
 * Builds the two profile dialogs over files of the working directory and binds each to a main
 * window command. The settings must outlive both dialogs, which keep pointers to the remembered
 * positions inside them. The handlers capture this object and use its window context each time
 * they run, so it has to outlive them too.
 */
#include "gui/codegen/ProfileCommands.h"

#include "gui/codegen/TDXFElv.h"
#include "gui/codegen/TPar.h"
#include "gui/widgets/CommandHandlers.h"
#include "gui/widgets/FeatureHost.h"
#include "core/platform/FileIo.h"
#include "core/settings/Beallitasok.h"

#include <algorithm>

namespace vordex::gui {

ProfileCommands::ProfileCommands(ProfileContext context, CommandHandlers& handlers) : context_(std::move(context))
{
    Beallitasok& settings = *context_.settings;
    const auto& unreadable = settings.UnreadableFiles;
    // The bare file name is compared exactly; a listed file gives false, so its dialog is told not
    // to write it.
    auto mayWrite = [&unreadable](const char* file) {
        return std::find(unreadable.begin(), unreadable.end(), file) == unreadable.end();
    };
    const WindowContext& window = context_.window;
    ProfileDialogEnvironment codes{window.dialogs, &settings.ParamsIndex, mayWrite("Codes.ini"), window.runModal};
    Par_ = new TPar(ProfileFiles::inDirectory(pathFromUtf8(settings.InitDir)), std::move(codes), window.window);
    ProfileDialogEnvironment seq{window.dialogs, &settings.SeqIndex, mayWrite("Seq.ini"), window.runModal};
    DXFElv_ = new TDXFElv(settings.initPath("Seq.ini"), std::move(seq), window.window);

    handlers.add(CommandId::ACodes, [this] { runModal(context_.window.runModal, *Par_); });
    handlers.add(CommandId::APolyLine, [this] { runModal(context_.window.runModal, *DXFElv_); });
}

void hostProfileCommands(FeatureHost& host)
{
    host.host<ProfileCommands>(ProfileContext{host.window, host.settings});
}

} // namespace vordex::gui
