// Arbitrary text as an NC program for the interpreter, as ISO and as
// Siemens, on a mill and on both kinds of lathe, with travel limits: no
// crash, hang or sanitizer report, and the promises to the plot hold: every
// move starts where the one before ended and names a line of the program,
// each message names one and has a text in UTF-8 whatever the bytes, and the
// counts add up.

#include "core/ncprogram/Interpreter.h"
#include "core/textio/Cp1250.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace vordex::nc;

struct CheckingSink : MotionSink {
    std::uint64_t lines = 0;
    std::uint64_t moves = 0, notDrawn = 0, checks = 0, errors = 0;
    bool started = false;
    Vec3 last;
    bool lastDiameter = false;

    void move(const Move& m) override
    {
        ++moves;
        if (m.line == 0 || m.line > lines)
            std::abort();
        // DIAMON and DIAMOF write the same place's X anew.
        const bool unknown = std::isnan(last.x) || std::isnan(last.y) || std::isnan(last.z);
        if (started && !(m.from == last) && !unknown && m.xIsDiameter == lastDiameter)
            std::abort();
        started = true;
        last = m.to;
        lastDiameter = m.xIsDiameter;
    }
    void message(const NcMessage& m) override
    {
        if (m.line == 0 || m.line > lines || m.text.empty() || !vordex::isValidUtf8(m.text))
            std::abort();
        if (m.kind == NcMessage::Kind::NotDrawn)
            ++notDrawn;
        else if (m.kind == NcMessage::Kind::Check)
            ++checks;
        else
            ++errors;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::uint64_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    for (Dialect dialect : {Dialect::Iso, Dialect::Siemens}) {
        for (MachineKind machine : {MachineKind::Mill, MachineKind::LatheDiameter, MachineKind::LatheRadius}) {
            InterpretOptions options;
            options.dialect = dialect;
            options.machine = machine;
            options.limits = TravelLimits{{-100, -100, -100}, {100, 100, 100}};
            CheckingSink sink;
            sink.lines = lines;
            const InterpretResult result = interpret(text, options, sink);
            if (result.moves != sink.moves || result.notDrawn != sink.notDrawn || result.checks != sink.checks ||
                result.errors != sink.errors || result.blocks > lines)
                std::abort();
        }
    }
    CheckingSink guessed;
    guessed.lines = lines;
    (void)interpret(text, {}, guessed);
    (void)guessMachine(text);
    return 0;
}
