/*
 * Forwards a program to a text file whose message boxes go through a switch set here.
 */
#include "core/codegen/NcFileSink.h"

namespace vordex {

DialogAnswer NcFileSink::MutableDialogs::show(const DialogMessage& message)
{
    return muted ? DialogAnswer::Ok : inner_.show(message);
}

NcFileSink::NcFileSink(Dialogs& dialogs) : dialogs_(dialogs), text_(dialogs_) {}

bool NcFileSink::open(const std::string& name)
{
    writeFailed_ = false;
    // After a muted close, Uj's questions would otherwise be answered Ok unseen.
    dialogs_.muted = false;
    return text_.Uj(name);
}

bool NcFileSink::close()
{
    dialogs_.muted = writeFailed_;
    return text_.Bezar();
}

void NcFileSink::discard() { text_.abandon(); }

} // namespace vordex
