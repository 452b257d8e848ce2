#include "core/textio/TText.h"

#include "core/textio/Cp1250.h"
#include "core/textio/Utf8.h"
#include "core/platform/FileIo.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace vordex {
namespace {

std::FILE* openNamed(const std::string& name, const char* mode)
{
    if (utf8CharacterCount(name) > TText::MaxNameLength || name.empty())
        return nullptr;
    return openFile(pathFromUtf8(name), mode);
}

bool fileExists(const std::string& name)
{
    std::error_code ec;
    return !name.empty() && std::filesystem::exists(pathFromUtf8(name), ec);
}

} // namespace

TText::TText(Dialogs& dialogs) : dialogs_(dialogs) {}

TText::~TText() { dropOpenFile(); }

void TText::errorBox(const std::string& text)
{
    dialogs_.show({Title, text, DialogIcon::Error, DialogButtons::Ok});
}

void TText::osErrorBox(const std::string& text)
{
    const std::string reason = osErrorText(reason_);
    errorBox(reason.empty() ? text : text + "\n" + reason);
}

void TText::dropOpenFile()
{
    if (f_) {
        std::fclose(f_);
        f_ = nullptr;
    }
    out_.abandon();
    len_ = 0;
    updateReadable();
}

bool TText::openOutput(const std::string& name)
{
    reason_ = OsError::None;
    if (name.empty() || utf8CharacterCount(name) > MaxNameLength) {
        reason_ = name.empty() ? OsError::NotFound : OsError::NameTooLong;
        return false;
    }
    // The lines are gathered in buffer_ and written a buffer at a time: a
    // second buffer in the stream would only split each write in two.
    if (!out_.open(pathFromUtf8(name), ReplacedFile::Buffering::Unbuffered)) {
        reason_ = out_.error();
        return false;
    }
    return true;
}

bool TText::Uj(const std::string& s)
{
    if (fileExists(s)) {
        DialogAnswer a = dialogs_.show({Title, "A(z) " + s + " állomány már létezik!" + " Felülírjam?",
                                        DialogIcon::Warning, DialogButtons::YesNo});
        if (a != DialogAnswer::Yes && fileExists(s)) {
            Nyitva = false;
            updateReadable();
            return false;
        }
    }
    // Reusing an object that was never closed: drop the old file quietly.
    dropOpenFile();
    FileNev = s;
    const bool opened = openOutput(s);
    updateReadable();
    if (!opened) {
        Nyitva = false;
        updateReadable();
        osErrorBox("Hiba a(z) " + s + " állomány létrehozásánál!");
        return false;
    }
    writing_ = true;
    endReached_ = false;
    updateReadable();
    buffer_.assign(kBufferSize, '\0');
    len_ = 0;
    Nyitva = true;
    updateReadable();
    return true;
}

bool TText::Megnyit(const std::string& s)
{
    if (!fileExists(s)) {
        errorBox("A(z) " + s + " állomány nem létezik!");
        return false;
    }
    dropOpenFile();
    FileNev = s;
    f_ = openNamed(s, "rb");
    updateReadable();
    std::error_code ec;
    if (f_ && std::filesystem::is_directory(pathFromUtf8(s), ec)) {
        std::fclose(f_);
        f_ = nullptr;
        updateReadable();
    }
    if (!f_) {
        Nyitva = false;
        updateReadable();
        errorBox("Hiba a(z) " + s + " állomány megnyitásánál!");
        return false;
    }
    writing_ = false;
    endReached_ = false;
    updateReadable();
    // A word more than is read: the line search may look at a whole word
    // past the last byte read, where it finds zeros.
    buffer_.assign(kBufferSize + kWord, '\0');
    cur_ = stop_ = buffer_.data();
    len_ = 0;
    Nyitva = true;
    updateReadable();
    return true;
}

bool TText::fillBuffer()
{
    const std::size_t n = std::fread(buffer_.data(), 1, kBufferSize, f_);
    cur_ = buffer_.data();
    stop_ = cur_ + n;
    std::memset(buffer_.data() + n, 0, kWord);
    if (n == 0) {
        if (std::ferror(f_))
            return false;
        endReached_ = true;
        updateReadable();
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
        if (cur_ == stop_) {
            if (!fillBuffer()) {
                s.clear();
                errorBox("Hiba a(z) " + FileNev + " olvasásakor!");
                return false;
            }
            continue;
        }
        const char* start = cur_;
        const char* stop = stop_;
        const char* p = start;
        unsigned char seen = 0;
        while (p != stop && *p != '\n' && *p != kCtrlZ) {
            seen |= static_cast<unsigned char>(*p);
            sawCr = sawCr || *p == '\r';
            ++p;
        }
        sawHigh = sawHigh || (seen & 0x80) != 0;
        s.append(start, p);
        cur_ = p;
        if (p == stop)
            continue;
        if (*p == kCtrlZ) {
            endReached_ = true;
            updateReadable();
            break;
        }
        ++cur_;  // past the LF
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

bool TText::readCopied(std::string_view& s)
{
    const bool ok = Olvas(line_);
    s = line_;
    return ok;
}

bool TText::endAtBufferEdge()
{
    if (!Nyitva || !f_ || writing_)
        throw TextFileError("Hiba a(z) " + FileNev + " olvasásakor!");
    if (endReached_)
        return true;
    if (cur_ == stop_ && !fillBuffer())
        throw TextFileError("Hiba a(z) " + FileNev + " olvasásakor!");
    if (endReached_)
        return true;
    if (*cur_ == kCtrlZ) {
        endReached_ = true;
        updateReadable();
        return true;
    }
    return false;
}

bool TText::flushBuffer()
{
    if (len_ == 0)
        return true;
    const bool ok = out_.write(std::string_view(buffer_.data(), len_));
    if (!ok)
        reason_ = out_.error();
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

bool TText::flushFull()
{
    if (flushBuffer())
        return true;
    osErrorBox("Hiba a(z) " + FileNev + " írásakor!");
    return false;
}

bool TText::writeSlow(std::string_view s)
{
    if (!Nyitva || !out_.isOpen() || !writing_) {
        reason_ = OsError::None;
        osErrorBox("Hiba a(z) " + FileNev + " írásakor!");
        return false;
    }
    // Plain ASCII is written as it is, the rest through the code page.
    if (plainAscii(s))
        put(s);
    else
        put(utf8ToCp1250(s));
    if (len_ >= kBufferSize && !flushBuffer()) {
        osErrorBox("Hiba a(z) " + FileNev + " írásakor!");
        return false;
    }
    return true;
}

bool TText::Bezar()
{
    if (!Nyitva)
        return false;
    bool ok = true;
    if (writing_ && out_.isOpen()) {
        // After a failed write the commit fails too, and removes the
        // temporary file.
        const bool flushed = flushBuffer();
        ok = out_.commit() && flushed;
        if (!ok)
            reason_ = out_.error();
        updateReadable();
    } else if (f_) {
        if (std::fclose(f_) != 0) {
            reason_ = osErrorFromErrno(errno);
            ok = false;
        }
        f_ = nullptr;
        updateReadable();
    }
    if (!ok) {
        osErrorBox("Hiba a(z) " + FileNev + " bezárásakor!");
        return false;
    }
    Nyitva = false;
    updateReadable();
    return true;
}

void TText::abandon()
{
    dropOpenFile();
    Nyitva = false;
    updateReadable();
}

} // namespace vordex
