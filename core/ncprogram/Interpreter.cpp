// Placeholder until the interpreter lands; replaced at merge.
// Reads G0/G1/G2/G3 (I/J/K or R, CR=) with X/Y/Z/F, G17/G18/G19 and T only,
// so the backplot has moves to draw.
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
    bool comment = false;  // in ( ), or after ; to the line's end
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = char(std::toupper(static_cast<unsigned char>(text[i])));
        if (c == '(' || c == ';')
            comment = true;
        if (c == ')' || c == '\n')
            comment = false;
        if (comment)
            continue;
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
    Plane plane = Plane::XY;
    std::int32_t tool = 0;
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
        double i = 0, j = 0, kk = 0, r = 0;
        bool moved = false, hasMotion = false, bad = false, hasR = false, hasCentre = false;
        for (std::size_t k = 0; k < line.size();) {
            const char c = char(std::toupper(static_cast<unsigned char>(line[k])));
            if (c == '(' || c == ';')
                break;
            if (!std::isalpha(static_cast<unsigned char>(c))) {
                ++k;
                continue;
            }
            ++k;
            if (c == 'C' && k + 1 < line.size() && std::toupper(static_cast<unsigned char>(line[k])) == 'R' &&
                line[k + 1] == '=')
                continue;  // CR=: read as R
            if (k < line.size() && line[k] == '=')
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
                if (v == 17)
                    plane = Plane::XY;
                if (v == 18)
                    plane = Plane::ZX;
                if (v == 19)
                    plane = Plane::YZ;
                break;
            case 'T': tool = std::int32_t(v); break;
            case 'K': kk = v; hasCentre = true; break;
            case 'R': r = v; hasR = true; break;
            case 'X': to.x = v; moved = true; break;
            case 'Y': to.y = v; moved = true; break;
            case 'Z': to.z = v; moved = true; break;
            case 'I': i = v; hasCentre = true; break;
            case 'J': j = v; hasCentre = true; break;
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
        m.tool = tool;
        m.xIsDiameter = diameter;
        m.kind = motion == 0 ? MoveKind::Rapid : motion == 1 ? MoveKind::Feed : MoveKind::Arc;
        if (m.kind == MoveKind::Arc) {
            m.clockwise = motion == 2;
            m.plane = plane;
            m.centre = {pos.x + i, pos.y + j, pos.z + kk};
            if (hasR && !hasCentre) {
                // The centre on the chord's perpendicular; a negative R the
                // longer way round. Axes in the plane's order.
                const double xs = diameter ? 0.5 : 1;  // the circle is one in the radius
                auto get = [xs](const Vec3& p, int a) { return a == 0 ? p.x * xs : a == 1 ? p.y : p.z; };
                const int a = plane == Plane::XY ? 0 : plane == Plane::ZX ? 2 : 1;
                const int b = plane == Plane::XY ? 1 : plane == Plane::ZX ? 0 : 2;
                const double da = get(to, a) - get(pos, a), db = get(to, b) - get(pos, b);
                const double chord = std::hypot(da, db);
                const double h = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
                const double side = (m.clockwise ? 1 : -1) * (r < 0 ? -1 : 1);
                const double ca = get(pos, a) + da / 2 + side * h * db / std::max(chord, 1e-12);
                const double cb = get(pos, b) + db / 2 - side * h * da / std::max(chord, 1e-12);
                Vec3 c = pos;
                (a == 0 ? c.x : a == 1 ? c.y : c.z) = a == 0 ? ca / xs : ca;
                (b == 0 ? c.x : b == 1 ? c.y : c.z) = b == 0 ? cb / xs : cb;
                m.centre = c;
            }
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
