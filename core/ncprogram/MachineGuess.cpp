#include "core/ncprogram/MachineGuess.h"

#include "core/ncprogram/ByteFinder.h"
#include "core/ncprogram/NcLexer.h"

#include <cstring>

namespace vordex::nc {
namespace {

// What the tokens have shown so far.
struct Guess {
    bool g18 = false, otherPlane = false, x = false, z = false;

    // False when the token makes the program a mill's.
    bool take(const NcToken& t)
    {
        if (t.kind == TokenKind::Word && t.letter == 'Y')
            return false;
        if (t.kind == TokenKind::Assign && sameName(t.name, "Y"))
            return false;
        if (t.kind == TokenKind::Word && t.letter == 'G' && t.value == 18)
            g18 = true;
        if (t.kind == TokenKind::Word && t.letter == 'G' && (t.value == 17 || t.value == 19))
            otherPlane = true;
        x = x || (t.kind == TokenKind::Word && t.letter == 'X');
        z = z || (t.kind == TokenKind::Word && t.letter == 'Z');
        return true;
    }
    // A lathe's own plane is G18, which its programs need not write.
    MachineKind kind() const { return g18 || (!otherPlane && x && z) ? MachineKind::LatheDiameter : MachineKind::Mill; }
};

// The letters whose words can still change a guess, in lower case.
std::string_view lettersThatCount(const Guess& g, char (&room)[4])
{
    int count = 0;
    room[count++] = 'y';
    if (!g.g18)  // after a G18 no G word changes the answer
        room[count++] = 'g';
    if (!g.x)
        room[count++] = 'x';
    if (!g.z)
        room[count++] = 'z';
    return {room, std::size_t(count)};
}

} // namespace

MachineKind plainGuessMachine(std::string_view text)
{
    Guess guess;
    std::size_t start = 0;
    while (start <= text.size()) {
        const char* nl = static_cast<const char*>(std::memchr(text.data() + start, '\n', text.size() - start));
        const std::size_t end = nl ? std::size_t(nl - text.data()) : text.size();
        NcLexer lexer(text.substr(start, end - start), Dialect::Iso);
        start = end + 1;
        for (NcToken t = lexer.next(); t.kind != TokenKind::End; t = lexer.next())
            if (!guess.take(t))
                return MachineKind::Mill;
    }
    return guess.kind();
}

MachineKind guessMachine(std::string_view text)
{
    Guess guess;
    char room[4];
    ByteFinder finder(lettersThatCount(guess, room), true);
    const char* const end = text.data() + text.size();
    const char* p = text.data();  // always the start of a line
    while (const char* hit = finder.find(p, end)) {
        const std::string_view line = lineHolding(p, hit, end);
        const char* const lineStart = line.data();
        const char* const lineEnd = lineStart + line.size();
        NcLexer lexer(line, Dialect::Iso);
        // A token that counts begins with its letter: past the last one of
        // the line, nothing more of it can change the guess.
        while (finder.find(lineStart + lexer.position(), lineEnd)) {
            const NcToken t = lexer.next();
            if (t.kind == TokenKind::End)
                break;
            if (!guess.take(t))
                return MachineKind::Mill;
            if (const std::string_view now = lettersThatCount(guess, room); int(now.size()) != finder.count())
                finder = ByteFinder(now, true);  // letters only ever drop out
        }
        if (lineEnd == end)
            break;
        p = lineEnd + 1;
    }
    return guess.kind();
}

} // namespace vordex::nc
