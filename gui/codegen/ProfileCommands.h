#pragma once
// The profile commands of the main window: the code-generation profile
// dialog ("Paraméterezés") and the DXF separator profile dialog, both made
// once over the working directory's Codes.ini and Seq.ini, with the
// positions remembered in the settings.

#include "gui/widgets/WindowContext.h"

namespace vordex {
class Beallitasok;
} // namespace vordex

namespace vordex::gui {

class CommandHandlers;
struct FeatureHost;
class TDXFElv;
class TPar;

struct ProfileContext {
    WindowContext window;
    // The working directory, the files left alone at start-up and the
    // remembered positions.
    Beallitasok* settings = nullptr;
};

class ProfileCommands {
public:
    ProfileCommands(ProfileContext context, CommandHandlers& handlers);

private:
    ProfileContext context_;
    TPar* Par_ = nullptr;
    TDXFElv* DXFElv_ = nullptr;
};

// The two profile dialogs and their commands.
void hostProfileCommands(FeatureHost& host);

} // namespace vordex::gui
