// Placeholder until the interpreter lands; replaced at merge.
// Reads G0/G1/G2/G3 (I/J) with X/Y/Z/F only, so the backplot has moves to draw.
#include "core/ncprogram/Interpreter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace vordex::nc {
namespace {

bool readNumber(std::string_view line, std::size_t& i, double& value)
{
    std::size_t end = i;
    while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.' ||
                                 line[end] == '-' || line[end] == '+'))
        ++end;
    if (end == i)
        return false;
    std::string text(line.substr(i, end - i));
    if (text[0] == '+')
        text.erase(0, 1);
    try {
        value = std::stod(text);
    } catch (...) {
        return false;
    }
    i = end;
    return true;
}

} // namespace

MachineKind guessMachine(std::string_view text)
{
    bool g18 = false;
    bool y = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = char(std::toupper(static_cast<unsigned char>(text[i])));
        if (c == 'Y')
            y = true;
        if (c == 'G' && text.substr(i + 1, 2) == "18")
            g18 = true;
    }
    return g18 && !y ? MachineKind::LatheDiameter : MachineKind::Mill;
}

InterpretResult interpret(std::string_view text, const InterpretOptions& options, MotionSink& sink)
{
    InterpretResult result;
    result.machine = options.machine ? *options.machine : guessMachine(text);
    const bool diameter = result.machine == MachineKind::LatheDiameter;
    Vec3 pos;
    int motion = 0;
    double feed = 0;
    std::uint32_t lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        ++result.blocks;
        Vec3 to = pos;
        double i = 0, j = 0;
        bool moved = false, hasMotion = false, bad = false;
        for (std::size_t k = 0; k < line.size();) {
            const char c = char(std::toupper(static_cast<unsigned char>(line[k])));
            if (c == '(' || c == ';')
                break;
            if (!std::isalpha(static_cast<unsigned char>(c))) {
                ++k;
                continue;
            }
            ++k;
            double v = 0;
            if (!readNumber(line, k, v)) {
                bad = true;
                continue;
            }
            switch (c) {
            case 'G':
                if (v >= 0 && v <= 3 && v == std::floor(v)) {
                    motion = int(v);
                    hasMotion = true;
                }
                break;
            case 'X': to.x = v; moved = true; break;
            case 'Y': to.y = v; moved = true; break;
            case 'Z': to.z = v; moved = true; break;
            case 'I': i = v; break;
            case 'J': j = v; break;
            case 'F': feed = v; break;
            default: break;
            }
        }
        if (bad) {
            ++result.errors;
            sink.message({NcMessage::Kind::Error, lineNo, "Olvashatatlan mondat"});
        }
        if (!moved || (!hasMotion && motion < 0))
            continue;
        Move m;
        m.line = lineNo;
        m.from = pos;
        m.to = to;
        m.feed = feed;
        m.xIsDiameter = diameter;
        m.kind = motion == 0 ? MoveKind::Rapid : motion == 1 ? MoveKind::Feed : MoveKind::Arc;
        if (m.kind == MoveKind::Arc) {
            m.clockwise = motion == 2;
            m.centre = {pos.x + i, pos.y + j, pos.z};
        }
        if (m.kind != MoveKind::Rapid && feed == 0) {
            ++result.checks;
            sink.message({NcMessage::Kind::Check, lineNo, "Előtolás nincs megadva"});
        }
        sink.move(m);
        ++result.moves;
        pos = to;
    }
    return result;
}

} // namespace vordex::nc
