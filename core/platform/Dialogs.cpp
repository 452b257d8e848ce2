/*
 * Turns the convenience calls of Dialogs into one DialogMessage each and passes it to the virtual
 * show(), so an implementation overrides a single method. The scripted version records the message
 * and answers at once.
 */
#include "core/platform/Dialogs.h"

namespace vordex {

void Dialogs::error(const std::string& title, const std::string& text)
{
    show({title, text, DialogIcon::Error, DialogButtons::Ok});
}

DialogAnswer Dialogs::ask(const std::string& title, const std::string& text,
                          DialogButtons buttons, DialogIcon icon)
{
    return show({title, text, icon, buttons});
}

DialogAnswer ScriptedDialogs::show(const DialogMessage& message)
{
    shown.push_back(message);
    // Returns before the queue is touched, so an OK box does not use up an answer meant for a
    // later question.
    if (message.buttons == DialogButtons::Ok)
        return DialogAnswer::Ok;
    if (answers.empty())
        return fallbackAnswer;
    DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

const char* toString(DialogAnswer answer)
{
    switch (answer) {
    case DialogAnswer::Ok: return "Ok";
    case DialogAnswer::Yes: return "Yes";
    case DialogAnswer::No: return "No";
    case DialogAnswer::Cancel: return "Cancel";
    }
    return "?";
}

} // namespace vordex
