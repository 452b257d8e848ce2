#pragma once
// What the main window offers the features it hosts, for the features that
// live in their own windows (tools, profiles, and the windows to come). A
// feature's `host...` function (in its own folder, listed once in
// gui/features/HostedFeatures.cpp) takes from here what its controller
// needs, gives the controller that as a small context of its own, and keeps
// it with `keep`: the controller lives as long as the window.

#include "core/app/CommandTable.h"
#include "gui/widgets/CommandHandlers.h"
#include "gui/widgets/WindowContext.h"

#include <functional>
#include <memory>

class QPrinter;

namespace vordex {
class Beallitasok;
} // namespace vordex

namespace vordex::gui {

class EditorDocument;
class TKerAbl;

struct FeatureHost {
    WindowContext window;
    // The settings, with the working directory and the remembered positions.
    Beallitasok* settings = nullptr;
    // The two documents, with their editors.
    EditorDocument* forras = nullptr;
    EditorDocument* ncKod = nullptr;
    // The window's search dialog, and showing it modally (true on OK).
    TKerAbl* searchDialog = nullptr;
    std::function<bool()> showSearchDialog;
    // The print dialog: true to print. Empty: the platform's own.
    std::function<bool(QPrinter& printer, QWidget* parent)> printDialog;
    // A command is enabled now.
    std::function<bool(CommandId)> enabled;
    // Where every feature registers its commands.
    CommandHandlers* handlers = nullptr;
    // Keeps a feature's controller as long as the window lives.
    std::function<void(std::shared_ptr<void>)> keep;

    // Makes a controller from its context and the handler table, and keeps it.
    template <class Feature, class Context>
    void host(Context context)
    {
        keep(std::make_shared<Feature>(std::move(context), *handlers));
    }
};

} // namespace vordex::gui
