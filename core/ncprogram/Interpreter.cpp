// Reading the blocks: each line through the lexer into a Block, which the
// Machine runs. The program's dialect and machine are settled first (the
// Siemens test of the NC editor, the lathe guess), then one pass over the
// lines.

#include "core/ncprogram/Interpreter.h"

#include "core/ncprogram/ByteFinder.h"
#include "core/ncprogram/InterpreterCore.h"
#include "core/ncprogram/NcLexer.h"
#include "core/nctext/Tagolas.h"
#include "core/textio/AsciiText.h"
#include "core/textio/Cp1250.h"

#include <cmath>
#include <cstring>

namespace vordex::nc {
namespace {

using detail::Block;

// The reasons stepOver stores in Block::notDrawn. The block keeps just the pointer, which works
// because string literals live as long as the program.
constexpr const char* kMacro = "makró, változó vagy kifejezés";
constexpr const char* kCall = "alprogramhívás";
constexpr const char* kFlow = "programvezérlés";
constexpr const char* kFrame = "koordináta-transzformáció";
constexpr const char* kUnknown = "ismeretlen utasítás vagy alprogramhívás";

// The names a block may hold that change nothing the plot shows.
bool harmlessName(std::string_view name)
{
    static constexpr std::string_view kNames[] = {
        "MSG", "SOFT", "BRISK", "FFWON", "FFWOF", "CFC", "CFTCP", "CFIN", "WORKPIECE", "RET", "STOPRE",
        "SUPA", "SPOS", "SETMS", "COMPON", "COMPOF", "COMPCAD", "COMPCURV", "TRAFOOF", "OFFN", "FGROUP",
        "DIAM90", "CUT2D", "CUT2DF", "G642", "ACC", "OVR", "WAITM", "M17", "CHF", "CHR", "RND", "RNDM",
    };
    for (std::string_view n : kNames)
        if (sameName(name, n))
            return true;
    return false;
}

bool flowName(std::string_view name)
{
    static constexpr std::string_view kNames[] = {
        "IF", "THEN", "ELSE", "ENDIF", "GOTO", "GOTOF", "GOTOB", "GOTOC", "WHILE", "ENDWHILE", "DO", "END",
        "REPEAT", "UNTIL", "FOR", "TO", "ENDFOR", "LOOP", "ENDLOOP", "CASE", "DEF", "PROC", "REAL", "INT",
        "BOOL", "CHAR", "STRING", "AXIS", "FRAME", "REPEATB", "SAVE", "DISPLOF",
    };
    for (std::string_view n : kNames)
        if (sameName(name, n))
            return true;
    return false;
}

bool frameName(std::string_view name)
{
    static constexpr std::string_view kNames[] = {"TRANS", "ATRANS", "ROT", "AROT", "SCALE", "ASCALE", "MIRROR",
                                                  "AMIRROR", "CTRANS", "CROT", "TRAORI", "TRANSMIT", "TRACYL"};
    for (std::string_view n : kNames)
        if (sameName(name, n))
            return true;
    return false;
}

bool callName(std::string_view name)
{
    return sameName(name, "CALL") || sameName(name, "PCALL") || sameName(name, "MCALL") ||
           sameName(name, "EXTCALL");
}

// The value of a Siemens assignment: "10", "AC(10)", "IC(-5)". Anything
// else is an expression the plot cannot know.
enum class ValueForm { Plain, Absolute, Incremental, Expression };

ValueForm assignedValue(std::string_view text, double& value)
{
    // The text must be used up to its end to count as a value: "AC(10)" gives Absolute and 10,
    // while "10+R1" stops at the "+" and is an Expression. The caller may use `value` only when
    // the result is not Expression.
    ValueForm form = ValueForm::Plain;
    std::size_t i = 0;
    if (startsWithName(text, "AC(") || startsWithName(text, "IC(") || startsWithName(text, "DC(")) {
        form = startsWithName(text, "IC(") ? ValueForm::Incremental : ValueForm::Absolute;
        i = 3;
    } else if (startsWithName(text, "ACP(") || startsWithName(text, "ACN(")) {
        form = ValueForm::Absolute;
        i = 4;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    if (!readNumber(text, i, value))
        return ValueForm::Expression;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    // An opening form such as "IC(" was matched with its bracket, so the closing one must follow
    // the number; "IC(5+R1)" fails here.
    if (form != ValueForm::Plain) {
        if (i >= text.size() || text[i] != ')')
            return ValueForm::Expression;
        ++i;
    }
    return i == text.size() ? form : ValueForm::Expression;
}

void stepOver(Block& b, const char* why, std::string_view name = {})
{
    // The first reason stands. The name is a view into the program's text, not a copy, so it is
    // valid only as long as that text is.
    if (!b.notDrawn) {
        b.notDrawn = why;
        b.notDrawnName = name;
    }
}

void assign(Block& b, const NcToken& t, Dialect dialect)
{
    const std::string_view name = t.name;
    double v = 0;
    // These take a plain number only; "F=IC(5)" is stepped over like a variable.
    if (sameName(name, "CR") || sameName(name, "TURN") || sameName(name, "F") || sameName(name, "S")) {
        if (assignedValue(t.text, v) != ValueForm::Plain)
            return stepOver(b, kMacro);
        if (sameName(name, "CR")) {
            b.hasRadius = true;
            b.radius = v;
        } else if (sameName(name, "TURN")) {
            // The range is tested before the cast, since converting a double that does not fit an
            // int is undefined. "TURN=2" gives 2, and a negative or huge value gives 0.
            b.turns = v > 0 && v < 1e6 ? static_cast<int>(v) : 0;
        } else {
            // F and S are one-letter names, so the first character is the word's letter. The value
            // is stored as if written with a decimal point.
            b.set(asciiUpper(name[0]), v, 0, true);
        }
        return;
    }
    if (sameName(name, "T")) {
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one. The name is kept without its quotes, as a view into the source line.
        if (t.text.size() >= 2 && t.text.front() == '"' && t.text.back() == '"') {
            b.toolName = t.text.substr(1, t.text.size() - 2);
            return;
        }
        if (assignedValue(t.text, v) != ValueForm::Plain)
            return stepOver(b, kMacro);
        b.set('T', v, 0, false);
        return;
    }
    if (name.size() == 1 && dialect == Dialect::Siemens) {
        const char letter = asciiUpper(name[0]);
        // Besides refusing other addresses, this makes sure the letter lies between A and Z, which
        // the shift and the array index below rely on.
        if (std::strchr("XYZIJKUVWABC", letter) == nullptr)
            return stepOver(b, kMacro);
        const ValueForm form = assignedValue(t.text, v);
        if (form == ValueForm::Expression)
            return stepOver(b, kMacro);
        b.set(letter, v, 0, true);
        // Numbered as in Block::has, so X is bit 23. A plain value sets neither mask, and the
        // block then carries no absolute or incremental mark of its own for that letter.
        const std::uint32_t bit = 1u << (letter - 'A');
        if (form == ValueForm::Absolute)
            b.absolute |= bit;
        else if (form == ValueForm::Incremental)
            b.incremental |= bit;
        return;
    }
    // Corners (drawn sharp), spindle positions, feeds of their own, rates.
    static constexpr std::string_view kHarmless[] = {"CHF", "CHR", "RND", "RNDM", "SPOS", "SPOSA",
                                                     "FB", "OVR", "ACC", "FRC", "FRCM", "SOFTA"};
    for (std::string_view n : kHarmless)
        if (sameName(name, n))
            return;
    stepOver(b, kMacro);  // a parameter or a variable: "R1=5", "P_X=..."
}

void name(Block& b, const NcToken& t)
{
    const std::string_view n = t.name;
    // Each name either sets a diameter flag, is passed over or marks the block as not drawn. The
    // unknown names must stay the last case, because a subprogram can be called by its bare name
    // and the plot cannot tell what it would do.
    if (sameName(n, "DIAMON")) {
        b.diamOn = true;
    } else if (sameName(n, "DIAMOF")) {
        b.diamOff = true;
    } else if (harmlessName(n)) {
        // DIAM90 is in the harmless list but still switches diameters on, through the same flag as
        // DIAMON.
        if (sameName(n, "DIAM90"))
            b.diamOn = true;
    } else if (startsWithName(n, "CYCLE") || startsWithName(n, "POCKET") || startsWithName(n, "SLOT") ||
               startsWithName(n, "HOLES") || startsWithName(n, "LONGHOLE") || startsWithName(n, "CONTPR")) {
        stepOver(b, "Siemens ciklus", n);
    } else if (callName(n)) {
        stepOver(b, kCall, n);
    } else if (flowName(n)) {
        stepOver(b, kFlow, n);
    } else if (frameName(n)) {
        stepOver(b, kFrame, n);
    } else {
        stepOver(b, kUnknown, n);
    }
}

void word(Block& b, const NcToken& t, std::string_view line, Dialect dialect)
{
    switch (t.letter) {
    case 'G':
        // Codes are held times ten to keep the decimal in an integer: G17.1 becomes 171, G1
        // becomes 10. Rounding is needed because 17.1 has no exact binary form. Codes past the
        // array's 16 places are dropped.
        if (b.gCount < int(b.g.size()))
            b.g[std::size_t(b.gCount++)] = static_cast<int>(std::lround(t.value * 10));
        return;
    case 'M':
        if (b.mCount < int(b.m.size()))
            b.m[std::size_t(b.mCount++)] = static_cast<int>(std::lround(t.value));
        return;
    case 'N':
        return;
    case 'L':
        // In a Siemens program L names a subprogram, so the word as written goes along as the
        // name. The token's offsets count from where the lexer began, which is why `line` must be
        // that same part of the line. In an ISO program L is an ordinary word.
        if (dialect == Dialect::Siemens)
            return stepOver(b, kCall, line.substr(t.start, t.end - t.start));
        break;
    case 'R':
        if (dialect == Dialect::Siemens)
            return stepOver(b, kMacro);
        break;
    default:
        break;
    }
    b.set(t.letter, t.value, t.digits, t.point);
}

// One line into `b`; false when it holds no block (empty, "%", "O1000").
bool readBlock(std::string_view line, Dialect dialect, Block& b)
{
    // `b` must come in cleared, since fields are only added to or set here. The marks at the front
    // of a line are taken off by hand in a fixed order, and the lexer gets the rest.
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ')
        ++i;
    if (i == line.size() || line[i] == '%')
        return false;
    // The whole line is passed over, whatever follows the number. In a Siemens program ":" and
    // digits are a block number instead, taken off further down with the rest of the line still
    // read.
    if (dialect == Dialect::Iso && i + 1 < line.size() && (line[i] == 'O' || line[i] == 'o' || line[i] == ':') &&
        line[i + 1] >= '0' && line[i + 1] <= '9')
        return false;
    if (line[i] == '/') {  // block skip, "/1" to "/9" a level of it
        b.skippable = true;
        ++i;
        if (i < line.size() && line[i] >= '0' && line[i] <= '9')
            ++i;
    }
    if (i < line.size() && line[i] == ':') {  // a Siemens main block number
        ++i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9')
            ++i;
    }
    NcLexer lexer(line.substr(i), dialect);
    bool any = false;
    for (NcToken t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        switch (t.kind) {
        case TokenKind::Comment:
            break;
        // The block skip at the front is already gone, so a slash met here belongs to an
        // expression.
        case TokenKind::Slash:
            stepOver(b, kMacro);
            break;
        case TokenKind::Word: word(b, t, line.substr(i), dialect); break;
        case TokenKind::Assign: assign(b, t, dialect); break;
        case TokenKind::Name: name(b, t); break;
        case TokenKind::Macro: stepOver(b, kMacro); break;
        case TokenKind::Bad:
            if (!b.error) {
                // The offending text goes along only if it is valid UTF-8 and does not begin with
                // a control character; otherwise the message stands without it.
                b.error = "érthetetlen szó";
                const std::string_view what = line.substr(i + t.start, t.end - t.start);
                // Shown as written when it is a character to show.
                if (isValidUtf8(what) && static_cast<unsigned char>(what[0]) >= ' ' && what[0] != 0x7F)
                    b.errorWhat = what;
            }
            break;
        case TokenKind::End: break;
        }
        // A line of comments alone leaves this false, so it never reaches the machine.
        if (t.kind != TokenKind::Comment)
            any = true;
        // Reading ends at the first obstacle, but true is returned so that the machine can list
        // the block. In "G0 X10 R1=5 Y3" G0 and X10 are in the block by then, and Y3 is never
        // read.
        if (b.notDrawn || b.error)
            return true;
    }
    return any;
}

// As the NC editor's Siemens test (SiemensSor), on the lines that could
// give it away: each of its marks holds "%", ";", "_" or a quote, so a line
// without one is passed over without the test's copy of the line, and the
// text is walked for those four bytes alone.
bool siemensText(std::string_view text)
{
    static const ByteFinder marks("%;_\"", false);
    const char* const end = text.data() + text.size();
    const char* p = text.data();  // always the start of a line
    // Each round jumps to the next mark, tests the whole line around it once and goes on behind
    // that line, so several marks in a line cost one test.
    while (const char* hit = marks.find(p, end)) {
        const std::string_view line = lineHolding(p, hit, end);
        if (SiemensSor(line))
            return true;
        p = line.data() + line.size();
        if (p == end)
            break;
        ++p;
    }
    return false;
}

} // namespace

// On a cache line of its own, as NcLexer::next: its loop runs for every line.
[[gnu::aligned(64)]] InterpretResult interpret(std::string_view text, const InterpretOptions& options,
                                               MotionSink& sink)
{
    InterpretResult result;
    // A dialect given in the options wins, and the search through the text is then not made at
    // all. Both settings must be known before the machine is built, as it takes them in its
    // constructor.
    result.dialect = options.dialect ? *options.dialect : siemensText(text) ? Dialect::Siemens : Dialect::Iso;
    result.machine = options.machine ? *options.machine : guessMachine(text);
    detail::Machine machine(options, result.dialect, result.machine, sink, result);
    // One block serves for all lines: clear() resets the flags and counts but leaves the arrays,
    // which saves zeroing them for every line.
    Block block;
    std::size_t start = 0;
    std::uint32_t lineNo = 0;
    // Equality is let in so that an empty text still counts as one line. After "G0\nX1\n" the
    // start equals the size 6 too, but two lines have been read by then, so the empty rest ends
    // the loop.
    while (start <= text.size()) {
        const char* nl = static_cast<const char*>(std::memchr(text.data() + start, '\n', text.size() - start));
        const std::size_t end = nl ? std::size_t(nl - text.data()) : text.size();
        std::string_view line = text.substr(start, end - start);
        // Without a line end this goes one past the size, which ends the loop after the last line.
        start = end + 1;
        if (!nl && line.empty() && lineNo > 0)
            break;  // the text ends with a line end
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++lineNo;
        // The flag is looked at once in 4096 lines to keep the loop cheap. Relaxed order is
        // enough, as the flag only asks for a stop and no other data is read on the strength of
        // it.
        if ((lineNo & 4095) == 0 && options.stop && options.stop->load(std::memory_order_relaxed)) {
            result.stopped = true;
            break;
        }
        ++result.blocks;
        block.clear();
        if (!readBlock(line, result.dialect, block))
            continue;
        // False means the program's end was reached; the lines behind it are not read, and
        // `stopped` stays false.
        if (!machine.run(block, lineNo))
            break;
    }
    // Runs after an early stop too; the rapid moves are then judged against the deepest feed of
    // the lines read so far.
    machine.finish();
    return result;
}

} // namespace vordex::nc
