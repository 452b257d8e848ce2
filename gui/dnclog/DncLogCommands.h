#pragma once
// The main window's "DNC napló" command: the journal window, made when
// first asked for and kept beside the main window.

#include "gui/dnclog/DncLogWindow.h"

#include <QPointer>

#include <filesystem>
#include <functional>

namespace vordex::gui {

class CommandHandlers;
struct FeatureHost;

struct DncLogContext {
    QWidget* mainWindow = nullptr;
    // The journal in the working directory; empty without one.
    std::function<std::filesystem::path()> journal;
};

class DncLogCommands {
public:
    DncLogCommands(DncLogContext context, CommandHandlers& handlers);

    DncLogWindow* window() const { return window_; }

private:
    void ADncNaploExecute();

    DncLogContext context_;
    QPointer<DncLogWindow> window_;
};

// The journal window and its command.
void hostDncLog(FeatureHost& host);

} // namespace vordex::gui
