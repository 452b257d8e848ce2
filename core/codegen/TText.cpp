#include "codegen/TText.h"

#include "platform/Cp1250.h"
#include "platform/FileIo.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace vordex {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kWord = 8;  // bytes looked at at once when a line is searched

// Eight bytes of the text as a word, the first byte the lowest.
std::uint64_t loadWord(const char* p)
{
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, p, kWord);
    } else {
        for (std::size_t i = kWord; i-- > 0;)
            word = (word << 8) | static_cast<unsigned char>(p[i]);
    }
    return word;
}

// The position of the first byte of the word that is not printable ASCII
// (below ' ', or in the upper half of the code page), or kWord when all are.
// A byte's top bit is set when the byte has it already, or when taking ' '
// from it borrows; a borrow may mark the bytes after the first such byte
// too, but never one before it.
std::size_t firstUnusual(std::uint64_t word)
{
    constexpr std::uint64_t kSpaces = 0x2020202020202020ULL;
    constexpr std::uint64_t kTops = 0x8080808080808080ULL;
    const std::uint64_t marked = ((word - kSpaces) | word) & kTops;
    return marked == 0 ? kWord : static_cast<std::size_t>(std::countr_zero(marked)) / 8;
}

std::size_t characterCount(const std::string& utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::FILE* openNamed(const std::string& name, const char* mode)
{
    if (characterCount(name) > TText::MaxNameLength || name.empty())
        return nullptr;
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::strlen(mode));
    return _wfopen(pathFromUtf8(name).c_str(), wmode.c_str());
#else
    return std::fopen(name.c_str(), mode);
#endif
}

bool fileExists(const std::string& name)
{
    std::error_code ec;
    return !name.empty() && std::filesystem::exists(pathFromUtf8(name), ec);
}

} // namespace

TText::TText(Dialogs& dialogs) : dialogs_(dialogs) {}

TText::~TText()
{
    if (f_) {
        if (writing_)
            flushBuffer();
        std::fclose(f_);
    }
}

void TText::errorBox(const std::string& text)
{
    dialogs_.show({Title, text, DialogIcon::Error, DialogButtons::Ok});
}

bool TText::Uj(const std::string& s)
{
    if (fileExists(s)) {
        DialogAnswer a = dialogs_.show({Title, "A(z) " + s + " állomány már létezik!" + " Felülírjam?",
                                        DialogIcon::Warning, DialogButtons::YesNo});
        if (a != DialogAnswer::Yes && fileExists(s)) {
            Nyitva = false;
            return false;
        }
    }
    if (f_) {
        // Reusing an object that was never closed: drop the old file quietly.
        std::fclose(f_);
        f_ = nullptr;
    }
    FileNev = s;
    f_ = openNamed(s, "wb");
    if (!f_) {
        Nyitva = false;
        errorBox("Hiba a(z) " + s + " állomány létrehozásánál!");
        return false;
    }
    writing_ = true;
    endReached_ = false;
    buffer_.assign(kBufferSize, '\0');
    len_ = 0;
    Nyitva = true;
    return true;
}

bool TText::Megnyit(const std::string& s)
{
    if (!fileExists(s)) {
        errorBox("A(z) " + s + " állomány nem létezik!");
        return false;
    }
    if (f_) {
        std::fclose(f_);
        f_ = nullptr;
    }
    FileNev = s;
    f_ = openNamed(s, "rb");
    std::error_code ec;
    if (f_ && std::filesystem::is_directory(pathFromUtf8(s), ec)) {
        std::fclose(f_);
        f_ = nullptr;
    }
    if (!f_) {
        Nyitva = false;
        errorBox("Hiba a(z) " + s + " állomány megnyitásánál!");
        return false;
    }
    writing_ = false;
    endReached_ = false;
    // A word more than is read: the line search may look at a whole word
    // past the last byte read, where it finds zeros.
    buffer_.assign(kBufferSize + kWord, '\0');
    pos_ = len_ = 0;
    Nyitva = true;
    return true;
}

bool TText::fillBuffer()
{
    pos_ = 0;
    len_ = std::fread(buffer_.data(), 1, kBufferSize, f_);
    std::memset(buffer_.data() + len_, 0, kWord);
    if (len_ == 0) {
        if (std::ferror(f_))
            return false;
        endReached_ = true;
    }
    return true;
}

bool TText::Olvas(std::string& s)
{
    s.clear();
    ascii_ = true;
    if (!Nyitva || !f_ || writing_) {
        errorBox("Hiba a(z) " + FileNev + " olvasásakor!");
        return false;
    }
    // The line is gathered straight into `s`; CRs and the code page are dealt
    // with afterwards, and only when the line has them (a drawing is read
    // line by line, millions of short ASCII lines).
    bool sawCr = false;
    bool sawHigh = false;
    while (!endReached_) {
        if (pos_ == len_) {
            if (!fillBuffer()) {
                s.clear();
                errorBox("Hiba a(z) " + FileNev + " olvasásakor!");
                return false;
            }
            continue;
        }
        const char* start = buffer_.data() + pos_;
        const char* stop = buffer_.data() + len_;
        const char* p = start;
        unsigned char seen = 0;
        while (p != stop && *p != '\n' && *p != kCtrlZ) {
            seen |= static_cast<unsigned char>(*p);
            sawCr = sawCr || *p == '\r';
            ++p;
        }
        sawHigh = sawHigh || (seen & 0x80) != 0;
        s.append(start, p);
        pos_ += static_cast<std::size_t>(p - start);
        if (p == stop)
            continue;
        if (*p == kCtrlZ) {
            endReached_ = true;
            break;
        }
        ++pos_;  // past the LF
        break;
    }
    // CR never belongs to a line: before LF it is part of the line end, alone it is left out.
    if (sawCr)
        std::erase(s, '\r');
    if (sawHigh) {
        s = cp1250ToUtf8(s);
        ascii_ = false;
    }
    return true;
}

bool TText::Olvas(std::string_view& s)
{
    // The common line lies whole in the buffer and is printable ASCII up to
    // its LF: it is handed out where it is. Anything else - a CR, Ctrl+Z, a
    // tab or another control byte, a byte of the code page's upper half, the
    // end of the buffer or of the file - takes the long way through a copy.
    // The search goes a word at a time; the zeros after the bytes read stop
    // it at the end of the buffer.
    if (Nyitva && f_ && !writing_ && !endReached_) {
        const char* start = buffer_.data() + pos_;
        const char* stop = buffer_.data() + len_;
        const char* p = start;
        for (;;) {
            const std::size_t printable = firstUnusual(loadWord(p));
            p += printable;
            if (printable < kWord)
                break;
        }
        if (p < stop && *p == '\n') {
            s = std::string_view(start, static_cast<std::size_t>(p - start));
            pos_ += s.size() + 1;
            ascii_ = true;
            return true;
        }
    }
    const bool ok = Olvas(line_);
    s = line_;
    return ok;
}

bool TText::vegeAtTheEdge()
{
    if (!Nyitva || !f_ || writing_)
        throw TextFileError("Hiba a(z) " + FileNev + " olvasásakor!");
    if (endReached_)
        return true;
    if (pos_ == len_ && !fillBuffer())
        throw TextFileError("Hiba a(z) " + FileNev + " olvasásakor!");
    if (endReached_)
        return true;
    if (buffer_[pos_] == kCtrlZ) {
        endReached_ = true;
        return true;
    }
    return false;
}

bool TText::flushBuffer()
{
    if (len_ == 0)
        return true;
    bool ok = std::fwrite(buffer_.data(), 1, len_, f_) == len_ && std::fflush(f_) == 0;
    len_ = 0;
    return ok;
}

void TText::put(std::string_view bytes)
{
    // The line goes in whole; the buffer grows for one that does not fit.
    const std::size_t end = len_ + bytes.size() + 2;
    if (end > buffer_.size())
        buffer_.resize(end);
    char* at = buffer_.data() + len_;
    if (!bytes.empty())
        std::memcpy(at, bytes.data(), bytes.size());
    at[bytes.size()] = '\r';
    at[bytes.size() + 1] = '\n';
    len_ = end;
}

bool TText::Ir(std::string_view s)
{
    if (!Nyitva || !f_ || !writing_) {
        errorBox("Hiba a(z) " + FileNev + " írásakor!");
        return false;
    }
    unsigned char bits = 0;
    for (unsigned char c : s)
        bits |= c;
    if (bits < 0x80)
        put(s);
    else
        put(utf8ToCp1250(s));
    if (len_ >= kBufferSize && !flushBuffer()) {
        errorBox("Hiba a(z) " + FileNev + " írásakor!");
        return false;
    }
    return true;
}

bool TText::Bezar()
{
    if (!Nyitva)
        return false;
    bool ok = true;
    if (f_) {
        if (writing_)
            ok = flushBuffer();
        if (std::fclose(f_) != 0)
            ok = false;
        f_ = nullptr;
    }
    if (!ok) {
        errorBox("Hiba a(z) " + FileNev + " bezárásakor!");
        return false;
    }
    Nyitva = false;
    return true;
}

} // namespace vordex
