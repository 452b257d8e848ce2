#pragma once
// Which commands of the main window are enabled, computed in one place from
// the state of the two documents and of the serial port.

namespace vordex {

struct DocumentSide {
    bool open = false;        // the editor holds a document (new or loaded)
    bool changed = false;     // unsaved changes
    bool untitled = true;     // no file name yet
    bool hasContent = false;  // loaded from a file or edited since "new"
};

struct CommandEnabling {
    // Source side
    bool forrasMent = false, forrasMentMaskent = false, forrasBezar = false, forrasNyomtat = false;
    bool feldolgoz = false, forrasCodeStringAtir = false, forrasba = false;
    // NC side
    bool ncMent = false, ncMentMaskent = false, ncBezar = false, ncNyomtat = false;
    bool ncbe = false, tagol = false, nagybetu = false, szerszamozas = false, elkuld = false;
    // Serial port
    bool fogad = false, pufferTorol = false;

    bool operator==(const CommandEnabling&) const = default;
};

CommandEnabling computeEnabling(const DocumentSide& forras, const DocumentSide& nc, bool portOpen);

} // namespace vordex
