#include "core/ncprogram/MachineGuess.h"

#include "core/ncprogram/NcLexer.h"

#include <cstdint>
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

// The letters whose words can still change a guess, as bytes ORed with
// 0x20 (which takes 'G' and 'g', and nothing else, to 'g'): at most four.
struct Letters {
    char letter[4];
    int count = 0;
};

Letters lettersThatCount(const Guess& g)
{
    Letters l;
    l.letter[l.count++] = 'y';
    if (!g.g18)  // after a G18 no G word changes the answer
        l.letter[l.count++] = 'g';
    if (!g.x)
        l.letter[l.count++] = 'x';
    if (!g.z)
        l.letter[l.count++] = 'z';
    return l;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Some byte of `w` is zero (exact as a yes or no).
constexpr bool anyZero(std::uint64_t w) { return ((w - kOnes) & ~w & kHighs) != 0; }

bool counts(char c, const Letters& l)
{
    const char lower = static_cast<char>(c | 0x20);
    for (int k = 0; k < l.count; ++k)
        if (lower == l.letter[k])
            return true;
    return false;
}

// The first byte in [p, end) that is one of the letters, in either case;
// nullptr when none is.
const char* findLetter(const char* p, const char* end, const Letters& l)
{
    std::uint64_t pattern[4];
    for (int k = 0; k < l.count; ++k)
        pattern[k] = kOnes * static_cast<unsigned char>(l.letter[k]);
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        w |= kOnes * 0x20;
        bool hit = false;
        for (int k = 0; k < l.count; ++k)
            hit = hit || anyZero(w ^ pattern[k]);
        if (hit)
            break;
        p += 8;
    }
    for (; p < end; ++p)
        if (counts(*p, l))
            return p;
    return nullptr;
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
    const char* const end = text.data() + text.size();
    const char* p = text.data();  // always the start of a line
    while (const char* hit = findLetter(p, end, lettersThatCount(guess))) {
        const char* lineStart = hit;
        while (lineStart > p && lineStart[-1] != '\n')
            --lineStart;
        const char* lineEnd = static_cast<const char*>(std::memchr(hit, '\n', std::size_t(end - hit)));
        if (!lineEnd)
            lineEnd = end;
        const std::string_view line(lineStart, std::size_t(lineEnd - lineStart));
        NcLexer lexer(line, Dialect::Iso);
        // A token that counts begins with its letter: past the last one of
        // the line, nothing more of it can change the guess.
        while (findLetter(lineStart + lexer.position(), lineEnd, lettersThatCount(guess))) {
            const NcToken t = lexer.next();
            if (t.kind == TokenKind::End)
                break;
            if (!guess.take(t))
                return MachineKind::Mill;
        }
        if (lineEnd == end)
            break;
        p = lineEnd + 1;
    }
    return guess.kind();
}

} // namespace vordex::nc
