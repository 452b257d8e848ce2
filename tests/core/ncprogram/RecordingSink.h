#pragma once
// A sink that keeps what the interpreter tells, as the golden folders keep
// it: one moveJson line per move and "# <line>: <text>" per message, in the
// order told.

#include "core/ncprogram/Interpreter.h"
#include "core/ncprogram/MoveJson.h"

#include <string>
#include <vector>

namespace vordex::nc::test {

struct RecordingSink : MotionSink {
    std::vector<Move> moves;
    std::vector<NcMessage> messages;
    std::string text;

    void move(const Move& m) override
    {
        moves.push_back(m);
        text += moveJson(m);
        text += '\n';
    }
    void message(const NcMessage& m) override
    {
        messages.push_back(m);
        text += "# " + std::to_string(m.line) + ": " + m.text + '\n';
    }
};

inline RecordingSink run(std::string_view program, const InterpretOptions& options = {})
{
    RecordingSink sink;
    interpret(program, options, sink);
    return sink;
}

} // namespace vordex::nc::test
