// The modal machine: one block's words change its state and make its moves.

#include "core/ncprogram/InterpreterCore.h"

#include <cmath>

namespace vordex::nc::detail {
namespace {

constexpr char kAxes[] = "XYZ";
constexpr char kCentre[] = "IJK";

// G numbers arrive times ten so that a decimal fits an integer: G54.1 is 541 and G500 is 5000.
bool isOffset(int g, Dialect dialect)
{
    if (g >= 540 && g <= 599)
        return true;  // G54 to G59, G54.1
    return dialect == Dialect::Siemens && g >= 5000 && g <= 5990;  // G500, G505 to G599
}

} // namespace

Machine::Machine(const InterpretOptions& options, Dialect dialect, MachineKind kind, MotionSink& sink,
                 InterpretResult& result)
    : options_(options), dialect_(dialect), kind_(kind), sink_(sink), result_(result)
{
    // A lathe starts in G18 and, as lathe controls do, with its feed per
    // revolution (G95) until G94 is written.
    if (kind_ != MachineKind::Mill) {
        plane_ = Plane::ZX;
        feedMode_ = FeedMode::PerRevolution;
    }
    // Only the starting value: DIAMON and DIAMOF in a block can switch a lathe over later, in
    // run().
    xDiameter_ = kind_ == MachineKind::LatheDiameter;
}

// Counts the block in the result and tells the sink why it was left out. The one message_ is
// refilled for each message, so its text is valid only until the next one is begun.
void Machine::notDrawn(std::uint32_t line, const char* why, std::string_view name)
{
    ++result_.notDrawn;
    message_.kind = NcMessage::Kind::NotDrawn;
    message_.line = line;
    message_.text.assign("Nem rajzolt mondat: ");
    message_.text.append(why);
    if (!name.empty()) {
        message_.text.append(" (");
        message_.text.append(name);
        message_.text.push_back(')');
    }
    sink_.message(message_);
}

void Machine::error(std::uint32_t line, const char* why, std::string_view what)
{
    ++result_.errors;
    message_.kind = NcMessage::Kind::Error;
    message_.line = line;
    message_.text.assign("Hibás mondat: ");
    message_.text.append(why);
    if (!what.empty()) {
        message_.text.append(": ");
        message_.text.append(what);
    }
    sink_.message(message_);
}

void Machine::check(std::uint32_t line, std::string_view text)
{
    beginCheck().assign(text);
    tellCheck(line);
}

// For a text built in pieces: clears message_.text and hands it out, and tellCheck() then sends
// it. No other message may be sent in between, as all of them share message_.
std::string& Machine::beginCheck()
{
    message_.text.clear();
    return message_.text;
}

void Machine::tellCheck(std::uint32_t line)
{
    ++result_.checks;
    message_.kind = NcMessage::Kind::Check;
    message_.line = line;
    sink_.message(message_);
}

// Starts from pos_, so an axis without a word keeps its place. G90 or G91 is the rule for the
// block, and a mark on a single word overrides it for that axis; if both marks were set,
// incremental would win. From X10, "X5" gives 5 under G90 and 15 under G91.
Vec3 Machine::target(const Block& b) const
{
    Vec3 to = pos_;
    for (int a = 0; a < 3; ++a) {
        const char letter = kAxes[a];
        if (!b.hasWord(letter))
            continue;
        // One bit for each letter, counted from A, so X is bit 23. The centre words in arc() are
        // looked up in b.absolute the same way.
        const std::uint32_t bit = 1u << (letter - 'A');
        bool inc = incremental_;
        if (b.absolute & bit)
            inc = false;
        if (b.incremental & bit)
            inc = true;
        const double v = b.word(letter);
        setAxis(to, a, inc ? axisOf(pos_, a) + v : v);
    }
    // Comes after the X and Z words because U and W add to those when both are written. From X40,
    // "U-2" alone gives 38, while "X50 U2" gives 52.
    if (kind_ != MachineKind::Mill && dialect_ == Dialect::Iso) {  // a lathe's U and W: incremental X and Z
        if (b.hasWord('U'))
            to.x = (b.hasWord('X') ? to.x : pos_.x) + b.word('U');
        if (b.hasWord('W'))
            to.z = (b.hasWord('Z') ? to.z : pos_.z) + b.word('W');
    }
    return to;
}

// On a cache line of its own, as NcLexer::next: it runs for every block.
[[gnu::aligned(64)]] bool Machine::run(const Block& b, std::uint32_t line)
{
    // Kept for emit(), which stamps them on each move this block makes. run() returns false only
    // when the block has M2 or M30, and true to go on.
    line_ = line;
    skippable_ = b.skippable;
    if (b.error) {
        error(line, b.error, b.errorWhat);
        return true;
    }
    if (b.notDrawn) {
        notDrawn(line, b.notDrawn, b.notDrawnName);
        return true;
    }
    const bool lathe = kind_ != MachineKind::Mill;
    // A first pass over the G and M words that changes no state. A block refused here leaves
    // position, feed and modes as they were: with "G91 G65 P9010" the machine does not turn
    // incremental.
    for (int k = 0; k < b.gCount; ++k) {
        const int g = b.g[std::size_t(k)];
        if (dialect_ == Dialect::Iso && (g == 650 || g == 660 || g == 661)) {
            notDrawn(line, "makróhívás", g == 650 ? "G65" : "G66");
            return true;
        }
        if (dialect_ == Dialect::Iso) {
            // What moves the program's coordinate system, or writes data
            // with axis words that are no move.
            const char* frame = nullptr;
            switch (g) {
            case 100: frame = "G10"; break;
            case 520: frame = "G52"; break;
            case 920: frame = "G92"; break;
            case 510: frame = "G51"; break;
            case 511: frame = "G51.1"; break;
            case 680: frame = "G68"; break;
            case 160: frame = "G16"; break;
            case 121: frame = "G12.1"; break;
            case 71: frame = "G7.1"; break;
            case 120: case 130:  // circular pockets of some mills
                notDrawn(line, "ciklus", g == 120 ? "G12" : "G13");
                return true;
            case 500:  // a lathe's G50 X.. Z.. sets the coordinates (G50 S.. only limits the spindle)
                if (lathe && (b.hasWord('X') || b.hasWord('Z') || b.hasWord('U') || b.hasWord('W')))
                    frame = "G50";
                break;
            default: break;
            }
            if (frame) {
                notDrawn(line, g == 100 ? "adatbeállítás" : "koordináta-transzformáció", frame);
                return true;
            }
        }
        // On a mill G73 and G74 are drilling cycles, so they are let through to the switch further
        // down. The name comes from the number: 730 gives index (730 - 700) / 10 = 3, "G73". In
        // the Siemens dialect G70 and G71 are units, hence the test for Iso.
        const bool latheCycle = g >= 700 && g <= 760 && g % 10 == 0 && (lathe || (g != 730 && g != 740));
        if (dialect_ == Dialect::Iso && latheCycle) {
            static constexpr const char* kNames[] = {"G70", "G71", "G72", "G73", "G74", "G75", "G76"};
            notDrawn(line, lathe ? "esztergaciklus" : "ciklus", kNames[(g - 700) / 10]);
            return true;
        }
    }
    for (int k = 0; k < b.mCount; ++k)
        if (b.m[std::size_t(k)] == 98) {
            notDrawn(line, "alprogramhívás", "M98");
            return true;
        }

    // Motion, cycle and the one-block codes are only collected in the loop and acted on after it,
    // so their order within the block does not matter. -1 means that the block names no motion.
    // Plane, units, distance mode and feed mode are set at once, before any move is made.
    int motion = -1;
    Cycle cycle = Cycle::None;
    bool cancelCycle = false, dwellBlock = false, g28 = false, g53 = false;
    for (int k = 0; k < b.gCount; ++k) {
        const int g = b.g[std::size_t(k)];
        switch (g) {
        case 0: case 10: case 20: case 30: motion = g / 10; break;
        case 320: case 330: motion = 1; break;  // threading, drawn as a feed move
        case 40: dwellBlock = true; break;
        case 170: plane_ = Plane::XY; break;
        case 180: plane_ = Plane::ZX; break;
        case 190: plane_ = Plane::YZ; break;
        case 200: if (dialect_ == Dialect::Iso) units_ = Units::Inch; break;
        case 210: if (dialect_ == Dialect::Iso) units_ = Units::Millimetre; break;
        case 700: case 7000: if (dialect_ == Dialect::Siemens) units_ = Units::Inch; break;
        case 710: case 7100: if (dialect_ == Dialect::Siemens) units_ = Units::Millimetre; break;
        case 280: g28 = true; break;
        case 530: g53 = true; break;
        case 800: cancelCycle = true; break;
        case 730: cycle = Cycle::G73; break;
        case 740: cycle = Cycle::G74; break;
        case 810: cycle = Cycle::G81; break;
        case 820: cycle = Cycle::G82; break;
        case 830: cycle = Cycle::G83; break;
        case 840: case 842: case 843: cycle = Cycle::G84; break;  // G84.2, G84.3: rigid tapping
        case 850: cycle = Cycle::G85; break;
        case 860: cycle = Cycle::G86; break;
        case 870: cycle = Cycle::G87; break;
        case 880: cycle = Cycle::G88; break;
        case 890: cycle = Cycle::G89; break;
        case 900: incremental_ = false; break;
        case 910: incremental_ = true; break;
        case 940: feedMode_ = FeedMode::PerMinute; break;
        case 950: feedMode_ = FeedMode::PerRevolution; break;
        case 960: surfaceSpeed_ = true; break;
        case 970: surfaceSpeed_ = false; break;
        case 980: returnInitial_ = true; break;
        case 990: returnInitial_ = false; break;
        default:
            // Told once, however many offsets the program selects. The offset itself changes
            // nothing in the coordinates.
            if (isOffset(g, dialect_) && !offsetsTold_) {
                offsetsTold_ = true;
                check(line, "Nullponteltolás: az eltolás értéke nem ismert, a pálya a programozott koordinátákkal látszik");
            }
            break;
        }
    }
    // The place stays; its X is written the new way from here on.
    if (b.diamOn && lathe && !xDiameter_) {
        xDiameter_ = true;
        // Has to come before target() and the moves, which read pos_.x in the new sense: a place
        // at radius 20 becomes X40, and an incremental X then adds to 40.
        pos_.x *= 2;
    }
    if (b.diamOff && lathe && xDiameter_) {
        xDiameter_ = false;
        pos_.x /= 2;
    }
    // A lathe's C is a chamfer ("G1 X20 C1") as often as an axis.
    const bool rotary = b.hasWord('A') || b.hasWord('B') || (!lathe && b.hasWord('C'));
    if (rotary && !rotaryTold_) {
        rotaryTold_ = true;
        check(line, "Forgótengely (A, B, C): a pálya a forgatás nélkül, a lineáris tengelyeken látszik");
    }
    // In a dwell block F and S may be the length of the wait, so they must not replace the feed
    // and speed. Otherwise they are stored before the moves, and so hold for this block's own move
    // too.
    if (b.hasWord('F') && !dwellBlock)
        feed_ = b.word('F');
    if (b.hasWord('S') && !dwellBlock)
        spindle_ = b.word('S');
    // A named tool gets a number from its place in result_.toolNames, counted from 1 in order of
    // first appearance. The same name later finds the same number again.
    if (!b.toolName.empty()) {
        std::size_t k = 0;
        while (k < result_.toolNames.size() && result_.toolNames[k] != b.toolName)
            ++k;
        if (k == result_.toolNames.size())
            result_.toolNames.emplace_back(b.toolName);
        nextTool_ = static_cast<std::int32_t>(k + 1);
    }
    if (b.hasWord('T')) {
        const double t = b.word('T');
        // A lathe's "T0101" or "T101": the tool and its offset.
        const double number = lathe && b.digits['T' - 'A'] >= 3 && !b.point['T' - 'A'] ? std::floor(t / 100) : t;
        nextTool_ = number > 0 && number < 2e9 ? static_cast<std::int32_t>(number) : 0;
    }
    // On a lathe the T word itself changes the tool. On a mill it only sets nextTool_, which waits
    // for an M6 in this or a later block.
    bool toolChange = lathe && (b.hasWord('T') || !b.toolName.empty());
    bool end = false;
    for (int k = 0; k < b.mCount; ++k) {
        switch (b.m[std::size_t(k)]) {
        case 3: spindleState_ = Spindle::Clockwise; break;
        case 4: spindleState_ = Spindle::CounterClockwise; break;
        case 5: spindleState_ = Spindle::Off; break;
        case 6: toolChange = true; break;
        // Only noted: the moves of this block are still made, and the return value then stops the
        // program.
        case 2: case 30: end = true; break;
        default: break;
        }
    }
    // The change comes before the block's dwell or move, so that these already carry the new tool.
    // tool_ is set first because emit() copies it into the ToolChange move as well.
    if (toolChange) {
        tool_ = nextTool_;
        Move m;
        m.kind = MoveKind::ToolChange;
        m.from = m.to = pos_;
        emit(m);
    }

    // Handled before any target is worked out, since the X or U of a dwell is a time and not a
    // place.
    if (dwellBlock) {
        double seconds = 0;
        if (dialect_ == Dialect::Siemens) {
            if (b.hasWord('F'))
                seconds = b.word('F');
            else if (b.hasWord('S') && spindle_ > 0)
                seconds = b.word('S') * 60 / spindle_;
        } else if (b.hasWord('P')) {
            // Without a decimal point P is in milliseconds: P500 is 0.5 seconds, P1.5 is 1.5
            // seconds.
            seconds = b.point['P' - 'A'] ? b.word('P') : b.word('P') / 1000;
        } else if (b.hasWord('X')) {
            seconds = b.word('X');
        } else if (b.hasWord('U')) {
            seconds = b.word('U');
        }
        dwell(seconds);
        return !end;
    }
    if (g28 || g53) {
        machineZero(b, g28);
        return !end;
    }

    // The order of these three steps matters. A motion word or G80 ends the running cycle first,
    // then a cycle word starts the new one, so "G0 G81" in one block leaves G81 active.
    // cycleFresh_ is set only when no cycle was running; going straight from G81 to G83 does not
    // set it.
    if (motion >= 0) {
        motion_ = motion;
        cycle_ = Cycle::None;
    }
    if (cancelCycle)
        cycle_ = Cycle::None;
    if (cycle != Cycle::None) {
        if (cycle_ == Cycle::None)
            cycleFresh_ = true;
        cycle_ = cycle;
    }
    const bool axisWords = b.hasWord('X') || b.hasWord('Y') || b.hasWord('Z') ||
                           (lathe && dialect_ == Dialect::Iso && (b.hasWord('U') || b.hasWord('W')));
    // While a cycle is active, axis words are holes and not moves. A block that has only R or the
    // cycle word drills at the current place, since target() then returns pos_; one with only F or
    // S drills nothing.
    if (cycle_ != Cycle::None) {
        if (axisWords || b.hasWord('R') || cycle != Cycle::None)
            drill(b, target(b));
        return !end;
    }
    const bool centreWords = b.hasWord('I') || b.hasWord('J') || b.hasWord('K');
    const bool radius = b.hasRadius || (dialect_ == Dialect::Iso && b.hasWord('R'));
    // Centre words alone are enough in arc mode: "G2 I-10" has its target at pos_, so start and
    // end are one point, as for a full circle. With G0 or G1 active, they make no move.
    if (motion_ >= 2 && (axisWords || centreWords || radius)) {
        arc(b, target(b), motion_ == 2);
    } else if (axisWords) {
        const Vec3 to = target(b);
        if (motion_ == 0)
            rapid(to);
        else
            feed(to);
    }
    return !end;
}

// Each move goes out through here, where it gets the modal state of the moment. The state must
// therefore be up to date before the call; the caller fills in only the geometry and the kind.
void Machine::emit(Move& m)
{
    m.line = line_;
    m.feed = feed_;
    m.feedMode = feedMode_;
    m.spindle = spindle_;
    m.spindleState = spindleState_;
    m.units = units_;
    m.xIsDiameter = xDiameter_;
    m.tool = tool_;
    m.skippable = skippable_;
    m.surfaceSpeed = surfaceSpeed_;
    ++result_.moves;
    // The sink has the move before the checks below run, so a message about it comes after the
    // move itself.
    sink_.move(m);
    if (m.kind == MoveKind::Feed || m.kind == MoveKind::Arc) {
        if (feed_ <= 0 && !noFeedTold_) {
            noFeedTold_ = true;
            check(line_, "Előtolásos mozgás előtolás nélkül: nincs F megadva");
        }
        noteFeedDepth(m);
    } else if (m.kind == MoveKind::Rapid && !inMachineCoordinates_) {
        // Rapids of G28 and G53 are left out, as machineZero() raises the flag for them.
        noteRapid(m);
    }
    // Tool changes and dwells start and end at the same point, so they have no travel to check.
    if (options_.limits && m.kind != MoveKind::ToolChange && m.kind != MoveKind::Dwell)
        checkTravel(m);
}

// On a cache line of its own, as NcLexer::next: it runs for most moves.
[[gnu::aligned(64)]] void Machine::straight(MoveKind kind, const Vec3& to)
{
    // As a new Move, with what emit() does not set: the one kept is not
    // cleared whole for each of the many straight moves.
    Move& m = straight_;
    // A field added to Move needs a line here unless emit() sets it, or straight_ would carry over
    // the value of the move before.
    m.kind = kind;
    m.from = pos_;
    m.to = to;
    m.centre = {};
    m.plane = Plane::XY;
    m.clockwise = false;
    m.turns = 0;
    m.seconds = 0;
    // pos_ is already at the end of the move when emit() runs; the start is to be taken from
    // m.from.
    pos_ = to;
    emit(m);
}

void Machine::dwell(double seconds)
{
    Move m;
    m.kind = MoveKind::Dwell;
    m.from = m.to = pos_;
    m.seconds = seconds;
    emit(m);
}

// Finds the centre from I, J, K or from the radius, with the centre words taking precedence. The
// geometry is done with X multiplied by scaleX(), so that it is on the same scale as Z, and the
// centre is divided back at the end to match the X of from and to.
void Machine::arc(const Block& b, const Vec3& to, bool clockwise)
{
    const double sx = scaleX();
    const Vec3 start{pos_.x * sx, pos_.y, pos_.z};
    const Vec3 end{to.x * sx, to.y, to.z};
    const PlaneAxes ax = planeAxes(plane_);
    // A centre word left out counts as zero distance from the start, and the axis across the plane
    // keeps the start's value.
    Vec3 centre = start;
    const bool centreWords = b.hasWord('I') || b.hasWord('J') || b.hasWord('K');
    if (centreWords) {
        for (int a : {ax.first, ax.second}) {
            const char letter = kCentre[a];
            if (!b.hasWord(letter))
                continue;
            const double v = b.word(letter);
            if (b.absolute & (1u << (letter - 'A')))
                setAxis(centre, a, a == 0 ? v * sx : v);
            else
                setAxis(centre, a, axisOf(start, a) + v);
        }
        // Start and end should lie equally far from the centre. With the centre 10 from the start
        // and the end at 10 along and 1 across, the radii are 10 and about 10.05. A difference
        // above the tolerance is reported, but the arc is still drawn.
        const double rs = std::hypot(axisOf(start, ax.first) - axisOf(centre, ax.first),
                                     axisOf(start, ax.second) - axisOf(centre, ax.second));
        const double re = std::hypot(axisOf(end, ax.first) - axisOf(centre, ax.first),
                                     axisOf(end, ax.second) - axisOf(centre, ax.second));
        if (std::fabs(rs - re) > tolerance()) {
            std::string& text = beginCheck();
            text += "Az ív sugara a kezdőpontban ";
            appendNumber(text, rs);
            text += ", a végpontban ";
            appendNumber(text, re);
            text += ": az eltérés nagyobb a tűrésnél";
            tellCheck(line_);
        }
    } else if (b.hasRadius || (dialect_ == Dialect::Iso && b.hasWord('R'))) {
        const double r = b.hasRadius ? b.radius : b.word('R');
        if (!centreFromRadius(start, end, plane_, clockwise, r, tolerance(), centre)) {
            const double chord = std::hypot(axisOf(end, ax.first) - axisOf(start, ax.first),
                                            axisOf(end, ax.second) - axisOf(start, ax.second));
            // Through a single point a radius fits endless circles, so no centre can be chosen and
            // feed() takes over. For any other chord the complaint is a radius too short, such as
            // R14 on a chord of 30, whose half is 15; that arc is still sent on.
            if (chord == 0) {
                error(line_, "az R-rel megadott ív kezdő- és végpontja egy pont: egyenesként rajzolva");
                feed(to);
                return;
            }
            std::string& text = beginCheck();
            text += "Az ív sugara (";
            appendNumber(text, std::fabs(r));
            text += ") kisebb a húr felénél (";
            appendNumber(text, chord / 2);
            text += ")";
            tellCheck(line_);
        }
    } else {
        error(line_, "ív középpont és sugár nélkül: egyenesként rajzolva");
        feed(to);
        return;
    }
    Move m;
    m.kind = MoveKind::Arc;
    m.from = pos_;
    m.to = to;
    m.centre = {centre.x / sx, centre.y, centre.z};
    m.plane = plane_;
    m.clockwise = clockwise;
    // A negative count cast to unsigned would turn into a huge one.
    m.turns = b.turns > 0 ? static_cast<std::uint32_t>(b.turns) : 0;
    pos_ = to;
    emit(m);
}

// The moves are in a function of their own so that its early return for G53 still comes back here
// to lower the flag.
void Machine::machineZero(const Block& b, bool g28)
{
    // Drawn where no offset is known: no depth of the part to check against.
    inMachineCoordinates_ = true;
    machineZeroMoves(b, g28);
    inMachineCoordinates_ = false;
}

void Machine::machineZeroMoves(const Block& b, bool g28)
{
    // One flag serves both codes, so only the first G28 or G53 of the program is told.
    if (!machineZeroTold_) {
        machineZeroTold_ = true;
        check(line_, g28 ? "G28: gyorsmenet a gépi nullpontra; eltolás nélkül a program nullpontjára rajzolva"
                         : "G53: gépi koordináták; eltolás nélkül a programozott értékekkel rajzolva");
    }
    // The values are taken as absolute even under G91, which is why target() is not used.
    if (!g28) {
        Vec3 to = pos_;
        for (int a = 0; a < 3; ++a)
            if (b.hasWord(kAxes[a]))
                setAxis(to, a, b.word(kAxes[a]));
        rapid(to);
        return;
    }
    const bool named = b.hasWord('X') || b.hasWord('Y') || b.hasWord('Z') || b.hasWord('U') || b.hasWord('W');
    // The words of G28 name a point to pass through, and only the axes named then go on to zero.
    // "G91 G28 Z0" from X10 Y20 Z5 has its point at pos_, so the first rapid is skipped and one
    // rapid goes to X10 Y20 Z0. Without axis words all three go to zero.
    const Vec3 via = target(b);
    if (!(via == pos_))
        rapid(via);
    Vec3 zero = via;
    if (!named || b.hasWord('X') || b.hasWord('U'))
        zero.x = 0;
    if (!named || b.hasWord('Y'))
        zero.y = 0;
    if (!named || b.hasWord('Z') || b.hasWord('W'))
        zero.z = 0;
    rapid(zero);
}

} // namespace vordex::nc::detail
