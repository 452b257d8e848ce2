/*
 * Computes the flags afresh from its arguments and keeps nothing between calls, so callers repeat
 * the call after a change. Fields not assigned would stay false by their defaults.
 */
#include "core/app/CommandState.h"

namespace vordex {

CommandEnabling computeEnabling(const DocumentSide& forras, const DocumentSide& nc, bool portOpen)
{
    CommandEnabling e;
    e.forrasMent = forras.open && forras.changed && !forras.untitled;
    e.forrasMentMaskent = e.forrasBezar = e.forrasNyomtat = forras.open;
    e.feldolgoz = e.forrasCodeStringAtir = e.forrasba = forras.open;

    e.ncMent = nc.open && nc.changed && !nc.untitled;
    e.ncMentMaskent = e.ncBezar = e.ncNyomtat = nc.open;
    e.ncbe = e.tagol = e.nagybetu = nc.open;
    e.szerszamozas = nc.open && nc.hasContent;
    // A new, unedited NC document can be closed or saved under a name, but not sent.
    e.elkuld = nc.open && nc.hasContent && portOpen;

    e.fogad = e.pufferTorol = portOpen;
    return e;
}

} // namespace vordex
