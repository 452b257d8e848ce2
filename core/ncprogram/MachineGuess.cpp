#include "core/ncprogram/MachineGuess.h"

#include "core/ncprogram/NcLexer.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The letters whose words can still change a guess, lower case: at most
// four, found in either case.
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

// Finds the next byte that is one of the letters: sixteen bytes at a time
// where SSE2 is there (a byte ORed with 0x20 is the lower-case letter for
// both cases of it, and for nothing else), a byte at a time otherwise and
// for what is left at the end.
class LetterFinder {
public:
    explicit LetterFinder(const Letters& l) : count_(l.count)
    {
        for (int k = 0; k < l.count; ++k) {
            const auto lower = static_cast<unsigned char>(l.letter[k]);
            wanted_[lower] = wanted_[lower & ~0x20u] = true;
        }
#if defined(__SSE2__)
        for (int k = 0; k < 4; ++k)  // the unused ones repeat the first
            pattern_[k] = _mm_set1_epi8(l.letter[k < l.count ? k : 0]);
#endif
    }
    int count() const { return count_; }

    // The first byte in [p, end) that is one of the letters; nullptr when
    // none is.
    const char* find(const char* p, const char* end) const
    {
#if defined(__SSE2__)
        const __m128i caseBit = _mm_set1_epi8(0x20);
        for (; end - p >= 16; p += 16) {
            const __m128i v = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), caseBit);
            const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, pattern_[0]), _mm_cmpeq_epi8(v, pattern_[1])),
                                              _mm_or_si128(_mm_cmpeq_epi8(v, pattern_[2]), _mm_cmpeq_epi8(v, pattern_[3])));
            if (const int bits = _mm_movemask_epi8(hits))
                return p + std::countr_zero(static_cast<unsigned>(bits));
        }
#endif
        for (; p < end; ++p)
            if (wanted_[static_cast<unsigned char>(*p)])
                return p;
        return nullptr;
    }

private:
    int count_;
    std::array<bool, 256> wanted_{};
#if defined(__SSE2__)
    __m128i pattern_[4];
#endif
};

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
    LetterFinder finder(lettersThatCount(guess));
    const char* const end = text.data() + text.size();
    const char* p = text.data();  // always the start of a line
    while (const char* hit = finder.find(p, end)) {
        const char* lineStart = hit;
        while (lineStart > p && lineStart[-1] != '\n')
            --lineStart;
        const char* lineEnd = static_cast<const char*>(std::memchr(hit, '\n', std::size_t(end - hit)));
        if (!lineEnd)
            lineEnd = end;
        NcLexer lexer(std::string_view(lineStart, std::size_t(lineEnd - lineStart)), Dialect::Iso);
        // A token that counts begins with its letter: past the last one of
        // the line, nothing more of it can change the guess.
        while (finder.find(lineStart + lexer.position(), lineEnd)) {
            const NcToken t = lexer.next();
            if (t.kind == TokenKind::End)
                break;
            if (!guess.take(t))
                return MachineKind::Mill;
            if (const Letters now = lettersThatCount(guess); now.count != finder.count())
                finder = LetterFinder(now);  // letters only ever drop out
        }
        if (lineEnd == end)
            break;
        p = lineEnd + 1;
    }
    return guess.kind();
}

} // namespace vordex::nc
