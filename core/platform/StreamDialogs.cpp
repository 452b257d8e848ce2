#include "core/platform/StreamDialogs.h"

#include <ostream>

namespace vordex {

DialogAnswer StreamDialogs::show(const DialogMessage& message)
{
    // One box, one line: line breaks inside the text become blanks.
    std::string text = message.text;
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    out_ << message.title << ": " << text << '\n';
    out_.flush();
    return message.buttons == DialogButtons::Ok ? DialogAnswer::Ok : questionAnswer_;
}

} // namespace vordex
