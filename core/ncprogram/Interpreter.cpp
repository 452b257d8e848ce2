// Placeholder until the interpreter lands; replaced at merge.
// Reads only G0/G1 with X, Y, Z and F words (and T with M6), so that what
// is built on the moves can be tried; every other word is stepped over.

#include "core/ncprogram/Interpreter.h"

#include <charconv>

namespace vordex::nc {
namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool readNumber(std::string_view line, std::size_t& i, double& value)
{
    std::size_t end = i;
    while (end < line.size() && ((line[end] >= '0' && line[end] <= '9') || line[end] == '.' ||
                                 line[end] == '-' || line[end] == '+'))
        ++end;
    std::string_view digits = line.substr(i, end - i);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool ok = ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty();
    i = end;
    return ok;
}

} // namespace

InterpretResult interpret(std::string_view text, const InterpretOptions& options, MotionSink& sink)
{
    InterpretResult result;
    result.machine = options.machine.value_or(guessMachine(text));
    Move state;
    state.kind = MoveKind::Rapid;
    state.xIsDiameter = result.machine == MachineKind::LatheDiameter;
    std::uint32_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++lineNumber;
        ++result.blocks;
        Vec3 to = state.to;
        bool moved = false;
        bool toolChange = false;
        bool bad = false;
        int tool = -1;
        for (std::size_t i = 0; i < line.size() && !bad;) {
            const char c = upper(line[i]);
            if (c == ';')
                break;
            if (c == '(') {
                const std::size_t close = line.find(')', i);
                i = close == std::string_view::npos ? line.size() : close + 1;
                continue;
            }
            if (c < 'A' || c > 'Z') {
                ++i;
                continue;
            }
            double value = 0;
            ++i;
            if (i < line.size() && (line[i] == '=' || upper(line[i]) != line[i] || (line[i] >= 'A' && line[i] <= 'Z'))) {
                // A word of several letters or with "=" (CR=5): stepped over.
                while (i < line.size() && line[i] != ' ')
                    ++i;
                continue;
            }
            if (!readNumber(line, i, value)) {
                bad = true;
                break;
            }
            switch (c) {
            case 'G':
                if (value == 0)
                    state.kind = MoveKind::Rapid;
                else if (value == 1)
                    state.kind = MoveKind::Feed;
                break;
            case 'X': to.x = value; moved = true; break;
            case 'Y': to.y = value; moved = true; break;
            case 'Z': to.z = value; moved = true; break;
            case 'F': state.feed = value; break;
            case 'S': state.spindle = value; break;
            case 'T': tool = static_cast<int>(value); break;
            case 'M': toolChange = toolChange || value == 6; break;
            default: break;
            }
        }
        if (bad) {
            ++result.errors;
            sink.message({NcMessage::Kind::Error, lineNumber, "Hibás mondat"});
            continue;
        }
        if (tool >= 0 && toolChange) {
            Move change = state;
            change.kind = MoveKind::ToolChange;
            change.line = lineNumber;
            change.from = change.to = state.to;
            change.tool = tool;
            state.tool = tool;
            sink.move(change);
            ++result.moves;
        }
        if (moved) {
            Move m = state;
            m.line = lineNumber;
            m.from = state.to;
            m.to = to;
            state.to = to;
            sink.move(m);
            ++result.moves;
        }
    }
    return result;
}

MachineKind guessMachine(std::string_view text)
{
    bool g18 = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = upper(text[i]);
        if (c == 'Y')
            return MachineKind::Mill;
        if (c == 'G' && text.substr(i + 1, 2) == "18")
            g18 = true;
    }
    return g18 ? MachineKind::LatheDiameter : MachineKind::Mill;
}

} // namespace vordex::nc
