#pragma once
// The NC program written to a file through a text file object: the
// overwrite question, the 64 KiB write buffer, and a message for a file that
// cannot be created, written or closed. The file is replaced only by a whole
// program (see TText).

#include "core/codegen/NcSink.h"
#include "core/platform/Dialogs.h"
#include "core/textio/TText.h"

#include <string>
#include <string_view>

namespace vordex {

class NcFileSink : public NcSink {
public:
    explicit NcFileSink(Dialogs& dialogs);

    bool open(const std::string& name) override;
    bool write(std::string_view line) override
    {
        if (text_.Ir(line))
            return true;
        writeFailed_ = true;
        return false;
    }
    // Puts the program in place of the file. After a write error the close
    // is not reported again.
    bool close() override;
    // The file stays as it was before the run.
    void discard() override;

private:
    // Passes message boxes on, or swallows them once a write error has been
    // reported (closing a file whose write failed fails again).
    class MutableDialogs : public Dialogs {
    public:
        explicit MutableDialogs(Dialogs& inner) : inner_(inner) {}
        DialogAnswer show(const DialogMessage& message) override;
        bool muted = false;

    private:
        Dialogs& inner_;
    };

    MutableDialogs dialogs_;
    TText text_;
    bool writeFailed_ = false;
};

} // namespace vordex
