#pragma once
// Tells two sinks the same moves and messages, in one reading: the window's
// path and its summary.

#include "core/ncprogram/Motion.h"

namespace vordex::nc {

class TeeSink : public MotionSink {
public:
    TeeSink(MotionSink& first, MotionSink& second) : first_(first), second_(second) {}
    void move(const Move& move) override
    {
        first_.move(move);
        second_.move(move);
    }
    void message(const NcMessage& message) override
    {
        first_.message(message);
        second_.message(message);
    }

private:
    MotionSink& first_;
    MotionSink& second_;
};

} // namespace vordex::nc
