#pragma once
// Message boxes for a shell: each box becomes one line "title: text" on a
// stream; questions take a fixed answer chosen on the command line.

#include "core/platform/Dialogs.h"

#include <iosfwd>

namespace vordex {

class StreamDialogs : public Dialogs {
public:
    StreamDialogs(std::ostream& out, DialogAnswer questionAnswer)
        : out_(out), questionAnswer_(questionAnswer) {}
    DialogAnswer show(const DialogMessage& message) override;

private:
    std::ostream& out_;
    DialogAnswer questionAnswer_;
};

} // namespace vordex
