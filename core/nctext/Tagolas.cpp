#include "nctext/Tagolas.h"

#include <array>
#include <cstdint>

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

constexpr CharSet kWordStart = makeSet(",-[", true);
constexpr CharSet kOperator = makeSet("*+-/[");
constexpr CharSet kFiller = makeSet(" !&|");

inline bool in(const CharSet& set, char c) { return set[static_cast<unsigned char>(c)]; }
inline char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool endsWith(std::string_view text, std::string_view tail)
{
    if (text.size() < tail.size())
        return false;
    std::string_view end = text.substr(text.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (upper(end[i]) != tail[i])
            return false;
    return true;
}

// Pass 1: control and non-ASCII characters out everywhere, filler out
// outside comments, a-z upper-cased.
void clean(std::string_view line, std::string& c)
{
    c.clear();
    bool paren = false;
    for (char ch : line) {
        unsigned char u = static_cast<unsigned char>(ch);
        if (u < 32 || u > 127)
            continue;
        if (ch == '(')
            paren = true;
        else if (ch == ')')
            paren = false;
        else if (!paren && in(kFiller, ch))
            continue;
        c.push_back(upper(ch));
    }
}

} // namespace

void SorTagolasa(std::string_view line, std::string& out)
{
    thread_local std::string c;
    clean(line, c);

    bool paren = false;
    bool afterEquals = false;
    std::uint8_t depth = 0;  // wraps: a stray "]" leaves the rest of the line "inside"
    const std::size_t n = c.size();
    for (std::size_t j = 1; j <= n; ++j) {
        char ch = c[j - 1];
        switch (ch) {
        case '(': paren = true; break;
        case ')': paren = false; break;
        case '[': ++depth; break;
        case ']': --depth; break;
        case ':': ch = c[j - 1] = 'O'; break;
        default: break;
        }
        const bool hasPrev = j > 1;
        const char prev = hasPrev ? c[j - 2] : '\0';

        if (hasPrev && ch == '(')
            out.push_back(' ');
        if (j > 2 && depth == 1 && ch == '[' && c[j - 3] == 'I' && c[j - 2] == 'F')
            out.push_back(' ');

        if (!paren) {
            if (ch == '=')
                afterEquals = true;
            if (!afterEquals) {
                bool space = false;
                if (ch == '#') {
                    if (hasPrev && !in(kWordStart, prev) && !in(kOperator, prev))
                        space = true;
                    else if (hasPrev && depth != 0 && !in(kOperator, prev))
                        space = true;
                } else if (depth != 0) {
                    if (hasPrev && prev == '[' && ch >= '0' && ch <= '9')
                        space = false;
                    else if (hasPrev && in(kWordStart, ch) && !in(kWordStart, prev))
                        space = true;
                    else if (hasPrev && in(kWordStart, prev) && !in(kWordStart, ch))
                        space = true;
                } else {
                    space = hasPrev && in(kWordStart, ch) && !in(kWordStart, prev);
                }
                if (space)
                    out.push_back(' ');
            }
        }
        out.push_back(ch);
    }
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
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            SorTagolasa(text.substr(start), out);
            break;
        }
        SorTagolasa(text.substr(start, end - start), out);
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

void NagyBetu(std::string& text)
{
    for (char& c : text)
        c = upper(c);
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
            out.push_back(upper(c));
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
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (SiemensSor(text.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace vordex
