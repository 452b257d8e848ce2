#include "core/nctext/Tagolas.h"

#include "core/textio/AsciiText.h"
#include "core/textio/TextLines.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vordex {
namespace {

using CharSet = std::array<bool, 256>;

constexpr CharSet makeSet(std::string_view chars, bool capitals = false)
{
    CharSet set{};
    for (char c : chars)
        set[static_cast<unsigned char>(c)] = true;
    if (capitals)
        for (int c = 'A'; c <= 'Z'; ++c)
            set[static_cast<std::size_t>(c)] = true;
    return set;
}

// Characters that can begin an NC word; capitals are enough because the walk upper-cases first.
constexpr CharSet kWordStart = makeSet(",-[", true);
constexpr CharSet kOperator = makeSet("*+-/[");
constexpr CharSet kFiller = makeSet(" !&|");

inline bool in(const CharSet& set, char c) { return set[static_cast<unsigned char>(c)]; }

// Only the text is upper-cased, so the tail must be given in capitals to match.
bool endsWith(std::string_view text, std::string_view tail)
{
    if (text.size() < tail.size())
        return false;
    std::string_view end = text.substr(text.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (asciiUpper(end[i]) != tail[i])
            return false;
    return true;
}

// Both passes in one walk: a character that survives the cleaning (pass 1)
// goes straight into the spacing (pass 2), which only ever looks back two
// characters. The comment flag is the same in both passes, since "(" and ")"
// are never dropped.
//
// With `Track`, it also notes where the byte at `offset` of the line lands
// (see placeAfterSpacing); without, the walk is the plain one that F8 runs
// over every line.
template <bool Track>
void spaceLine(std::string_view line, std::string& out, [[maybe_unused]] std::size_t offset,
               [[maybe_unused]] std::size_t* place)
{
    thread_local std::vector<char> scratch;
    if (scratch.size() < line.size() * 3 + 1)
        scratch.resize(line.size() * 3 + 1);
    char* const begin = scratch.data();
    char* w = begin;

    bool paren = false;
    bool afterEquals = false;
    std::uint8_t depth = 0;  // wraps: a stray "]" leaves the rest of the line "inside"
    char prev = 0, prev2 = 0;
    std::size_t j = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char raw = line[i];
        if constexpr (Track) {
            // A dropped character's place is after what came before it;
            // a kept one's is overwritten below, after the spaces put
            // before it.
            if (i == offset)
                *place = std::size_t(w - begin);
        }
        const unsigned char u = static_cast<unsigned char>(raw);
        if (u < 32 || u > 127)
            continue;
        char ch = asciiUpper(raw);
        switch (ch) {
        case '(': paren = true; break;
        case ')': paren = false; break;
        case '[': ++depth; break;
        case ']': --depth; break;
        case ':': ch = 'O'; break;
        default:
            if (!paren && in(kFiller, ch))
                continue;
            break;
        }
        ++j;
        const bool hasPrev = j > 1;

        if (hasPrev && ch == '(')
            *w++ = ' ';
        if (j > 2 && depth == 1 && ch == '[' && prev2 == 'I' && prev == 'F')
            *w++ = ' ';

        if (!paren) {
            if (ch == '=')
                afterEquals = true;
            if (!afterEquals && hasPrev) {
                bool space;
                if (ch == '#') {
                    space = (!in(kWordStart, prev) && !in(kOperator, prev)) || (depth != 0 && !in(kOperator, prev));
                } else if (depth != 0) {
                    if (prev == '[' && ch >= '0' && ch <= '9')
                        space = false;
                    else
                        space = in(kWordStart, ch) != in(kWordStart, prev);
                } else {
                    space = in(kWordStart, ch) && !in(kWordStart, prev);
                }
                if (space)
                    *w++ = ' ';
            }
        }
        if constexpr (Track) {
            if (i == offset)
                *place = std::size_t(w - begin);
        }
        *w++ = ch;
        prev2 = prev;
        prev = ch;
    }
    if constexpr (Track) {
        if (offset >= line.size())
            *place = std::size_t(w - begin);
    }
    out.append(begin, w);
}

} // namespace

void SorTagolasa(std::string_view line, std::string& out) { spaceLine<false>(line, out, 0, nullptr); }

std::size_t placeAfterSpacing(std::string_view line, std::size_t offset)
{
    std::string spaced;
    std::size_t place = 0;
    spaceLine<true>(line, spaced, offset, &place);
    return place;
}

std::string SorTagolasa(std::string_view line)
{
    std::string out;
    out.reserve(line.size() + line.size() / 4);
    SorTagolasa(line, out);
    return out;
}

std::string SorokTagolasa(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (std::string_view line : TextLines(text)) {
        SorTagolasa(line, out);
        out.push_back('\n');
    }
    out.pop_back();  // there is always a line, and the last one has no '\n' after it
    return out;
}

void NagyBetu(std::string& text)
{
    for (char& c : text)
        c = asciiUpper(c);
}

void DollarCsere(std::string& text)
{
    for (char& c : text)
        if (c == '$')
            c = '^';
}

std::string SzokozNelkulNagybetu(std::string_view line)
{
    std::string out;
    out.reserve(line.size());
    for (char c : line)
        if (c != ' ')
            out.push_back(asciiUpper(c));
    return out;
}

bool SiemensNev(std::string_view name)
{
    return endsWith(name, "MPF") || endsWith(name, "SPI") || endsWith(name, "MC42") || endsWith(name, "MC52") ||
           endsWith(name, "TMZ.INI");
}

bool SiemensSor(std::string_view line)
{
    std::string s = SzokozNelkulNagybetu(line);
    return s.find("%_N_") != std::string::npos || s.find(";$PATH=") != std::string::npos ||
           s.find("_N_WKS_DIR") != std::string::npos || s.find("T=\"") != std::string::npos;
}

bool SiemensProgram(std::string_view fileName, std::string_view text)
{
    if (SiemensNev(fileName))
        return true;
    // One matching line decides for the whole text and ends the scan.
    for (std::string_view line : TextLines(text))
        if (SiemensSor(line))
            return true;
    return false;
}

} // namespace vordex
