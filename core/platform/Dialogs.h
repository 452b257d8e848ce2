#pragma once
// Message boxes raised by core operations. The core never opens a window:
// it hands a message to whichever implementation the program plugged in
// (Qt message boxes, stderr for the command line, a script in tests).

#include <deque>
#include <string>
#include <vector>

namespace vordex {

enum class DialogIcon { None, Information, Warning, Error, Question };
enum class DialogButtons { Ok, YesNo, YesNoCancel };
enum class DialogAnswer { Ok, Yes, No, Cancel };

struct DialogMessage {
    std::string title;
    std::string text;
    DialogIcon icon = DialogIcon::None;
    DialogButtons buttons = DialogButtons::Ok;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual DialogAnswer show(const DialogMessage& message) = 0;

    // The common shapes: an error box with OK, and a question.
    void error(const std::string& title, const std::string& text);
    DialogAnswer ask(const std::string& title, const std::string& text,
                     DialogButtons buttons = DialogButtons::YesNo,
                     DialogIcon icon = DialogIcon::Warning);
};

// Answers from a queue and records every box it was shown. Used by tests and
// by batch jobs that must never block on a question.
class ScriptedDialogs : public Dialogs {
public:
    DialogAnswer show(const DialogMessage& message) override;

    std::deque<DialogAnswer> answers;       // taken front first, for questions only
    DialogAnswer fallbackAnswer = DialogAnswer::No;  // when the queue is empty
    std::vector<DialogMessage> shown;
};

const char* toString(DialogAnswer answer);

} // namespace vordex
