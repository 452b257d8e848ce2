#pragma once
// F7: the source editor's lines (saved or not) become an NC program, which
// is then opened in the NC editor.

#include "core/platform/Dialogs.h"

namespace vordex {
class Beallitasok;
struct TDXFElvalaszto;
} // namespace vordex

namespace vordex::gui {

class CommandHandlers;
class EditorDocument;

class ProcessCommand {
public:
    // `profile`: the current DXF separator profile, which ^CODE sets and
    // which is kept between runs. Registers "Feldolgozás".
    ProcessCommand(Dialogs& dialogs, Beallitasok& beallitasok, TDXFElvalaszto& profile, EditorDocument& forras,
                   EditorDocument& nc, CommandHandlers& handlers);

    void execute();

private:
    Dialogs& dialogs_;
    Beallitasok& beallitasok_;
    TDXFElvalaszto& profile_;
    EditorDocument& forras_;
    EditorDocument& nc_;
};

} // namespace vordex::gui
