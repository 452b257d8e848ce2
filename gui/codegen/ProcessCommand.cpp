#include "gui/codegen/ProcessCommand.h"

#include "gui/editor/EditorDocument.h"
#include "gui/widgets/CommandHandlers.h"
#include "core/codegen/Profiles.h"
#include "core/codegen/TForr.h"
#include "core/platform/FileIo.h"
#include "core/settings/Beallitasok.h"
#include "core/textio/FileFilter.h"

#include "gui/editor/CodeEditor.h"

namespace vordex::gui {

ProcessCommand::ProcessCommand(Dialogs& dialogs, Beallitasok& beallitasok, TDXFElvalaszto& profile,
                               EditorDocument& forras, EditorDocument& nc, CommandHandlers& handlers)
    : dialogs_(dialogs), beallitasok_(beallitasok), profile_(profile), forras_(forras), nc_(nc)
{
    handlers.add(CommandId::AFeldolgoz, [this] { execute(); });
}

// What the run would refuse before it opens a file is said before the NC
// editor is touched; then the NC editor is emptied (asking about its unsaved
// work). A source without a name writes its NC program into the source
// folder, where its drawings are read from.
void ProcessCommand::execute()
{
    if (!forras_.isOpen())
        return;
    ProcessorSettings settings;
    settings.profiles = ProfileFiles::inDirectory(pathFromUtf8(beallitasok_.InitDir));
    settings.ForrasDir = beallitasok_.ForrasDir;
    settings.untitled = UntitledSource::WriteInForrasDir;
    const std::string name = forras_.fileName().toStdString();
    const std::vector<std::string> lines = editorLines(std::string(forras_.editor()->utf8()));
    std::string ncFile;
    {
        TForr forr(dialogs_, profile_, std::move(settings));
        if (!forr.checkBeforeRun(name, lines))
            return;
        nc_.Uj();
        if (nc_.isChanged())
            return;
        if (!forr.Feldolgoz(name, lines, ncFile))
            return;
    }
    if (!nc_.load(QString::fromStdString(ncFile)))
        return;
    beallitasok_.NCKodDir = directoryOf(ncFile);
    beallitasok_.NCDirMentese(beallitasok_.NCKodDir);
}

} // namespace vordex::gui
