#pragma once
// What the main window's commands depend on, gathered in one value: the two
// documents, the serial port, the machine setups and which editor has the
// focus. The command table decides every command's enabled state from it.

namespace vordex {

struct DocumentFacts {
    bool open = false;        // the editor holds a document (new or loaded)
    bool changed = false;     // unsaved changes
    bool untitled = true;     // no file name yet
    bool hasContent = false;  // loaded from a file or edited since "new"

    bool operator==(const DocumentFacts&) const = default;
};

enum class FocusedEditor { None, Forras, NCKod };

struct AppState {
    DocumentFacts forras = {};
    DocumentFacts nc = {};
    bool portOpen = false;
    int machineSetups = 0;  // port setups to switch between
    FocusedEditor focus = FocusedEditor::None;

    bool operator==(const AppState&) const = default;
};

} // namespace vordex
