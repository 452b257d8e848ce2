#pragma once
// Line-oriented text files for NC output, DXF input and the filter list.
// Every operation reports its own failure in a message box and returns a
// Boolean; callers only test the result.
//
// On disk the text is 8-bit ANSI (Windows-1250), no byte-order mark; in the
// program it is UTF-8. Lines are written with CR LF. On reading a line ends
// at LF (a CR before it, and any lone CR, is dropped) and byte 26 (Ctrl+Z)
// ends the file.
//
// A drawing is read a line at a time, millions of short ASCII lines: the
// overload of Olvas with a std::string_view hands out the line where it lies
// in the read buffer, and copies only a line that crosses the end of the
// buffer or needs a CR inside it dropped or its code page converted.
//
// A file is written whole or not at all (ReplacedFile): Uj creates a
// temporary file beside it (beside the target of a symbolic link), and only
// Bezar, once everything is flushed to the disk, puts it in place of the
// file; abandon, a failed Bezar or destroying the object unclosed leave the
// old file as it was. A device or pipe is written in place. The create, write and close errors add the
// OS's reason on a second line.

#include "core/platform/Dialogs.h"
#include "core/platform/OsError.h"
#include "core/platform/ReplacedFile.h"
#include "core/textio/MachineWords.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

// Raised only by Vege() on a file that is not open for reading.
class TextFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TText {
public:
    explicit TText(Dialogs& dialogs);
    ~TText();
    TText(const TText&) = delete;
    TText& operator=(const TText&) = delete;

    bool Uj(const std::string& s);
    bool Megnyit(const std::string& s);
    bool Olvas(std::string& s);
    // The same line, not copied: `s` is valid until the next call of Olvas,
    // Vege or Bezar.
    //
    // The common line lies whole in the buffer and is printable ASCII up to
    // its LF or CR LF: it is handed out where it is. Anything else - a lone
    // CR, Ctrl+Z, a tab or another control byte, a byte of the code page's
    // upper half, the end of the buffer or of the file - takes the long way
    // through a copy.
    bool Olvas(std::string_view& s)
    {
        if (readable_) {
            const char* const start = cur_;
            const char* const p = printableEnd(start);
            const std::size_t end = lineEnd(p);
            if (end != 0) {
                s = std::string_view(start, static_cast<std::size_t>(p - start));
                cur_ = p + end;
                ascii_ = true;
                return true;
            }
        }
        return readCopied(s);
    }
    // The line read last is plain ASCII: none of its characters needed the code page.
    bool lineIsAscii() const { return ascii_; }
    bool Ir(std::string_view s)
    {
        // The usual NC block: plain ASCII, with room in the buffer.
        if (writable_ && len_ + s.size() + 2 <= buffer_.size() && plainAscii(s))
            return putInRoom(s);
        return writeSlow(s);
    }

    // Passes over the plain lines (printable ASCII up to their LF or CR LF) shorter
    // than `length` bytes that lie whole in the read buffer, as reading them
    // one by one would; stops at the first other line. Nothing with a
    // length of 0.
    void skipShortPlainLines(std::size_t length)
    {
        if (!readable_ || length == 0)
            return;
        const char* p = cur_;
        for (;;) {
            const char* const start = p;
            p = printableEnd(start);
            const std::size_t end = lineEnd(p);
            if (end == 0 || static_cast<std::size_t>(p - start) >= length) {
                cur_ = start;
                return;
            }
            p += end;
        }
    }

    // Asked before every line of a drawing: the common answer is given here.
    bool Vege()
    {
        if (readable_ && cur_ < stop_ && *cur_ != kCtrlZ)
            return false;
        return endAtBufferEdge();
    }
    bool Bezar();
    // Ends writing without putting anything in place: the temporary file is
    // removed and the file that was to be replaced stays as it was. No message.
    void abandon();

    bool Nyitva = false;

    static constexpr std::size_t MaxNameLength = 259;
    static constexpr const char* Title = "Vordex - Figyelem!";

private:
    static constexpr char kCtrlZ = 26;
#ifdef VORDEX_TEXT_BUFFER_SIZE
    // Fuzz builds read through a tiny buffer, so short inputs cross refills.
    static constexpr std::size_t kBufferSize = VORDEX_TEXT_BUFFER_SIZE;
#else
    static constexpr std::size_t kBufferSize = 1 << 16;
#endif
    static constexpr std::size_t kWord = kTextWord;  // bytes looked at at once when a line is searched

    // The position of the first byte of the word that is not printable ASCII
    // (below ' ', or in the upper half of the code page), or kWord when all are.
    // A byte's top bit is set when the byte has it already, or when taking ' '
    // from it borrows; a borrow may mark the bytes after the first such byte
    // too, but never one before it.
    static std::size_t firstUnusual(std::uint64_t word)
    {
        constexpr std::uint64_t kSpaces = 0x2020202020202020ULL;
        constexpr std::uint64_t kTops = 0x8080808080808080ULL;
        const std::uint64_t marked = ((word - kSpaces) | word) & kTops;
        return marked == 0 ? kWord : static_cast<std::size_t>(std::countr_zero(marked)) / 8;
    }

    // No byte of the code page's upper half (no top bit set), tested a word
    // at a time; from eight bytes on the last word overlaps the one before,
    // which only tests some bytes twice.
    static bool plainAscii(std::string_view s)
    {
        std::uint64_t bits = 0;
        const std::size_t n = s.size();
        if (n < kWord) {
            for (std::size_t i = 0; i < n; ++i)
                bits |= static_cast<unsigned char>(s[i]);
        } else {
            for (std::size_t i = 0; i + kWord < n; i += kWord)
                bits |= loadTextWord(s.data() + i);
            bits |= loadTextWord(s.data() + n - kWord);
        }
        return (bits & kWordTops) == 0;
    }

    // Where the printable ASCII from p on stops, searched a word at a time;
    // the word of zeros kept after the bytes read (see fillBuffer) stops it
    // at the end of the buffer, so no load reaches past the buffer.
    static const char* printableEnd(const char* p)
    {
        for (;;) {
            const std::size_t printable = firstUnusual(loadTextWord(p));
            p += printable;
            if (printable < kWord)
                return p;
        }
    }

    // The length of the line end at p, where a line's printable characters
    // stop: 1 for LF, 2 for CR LF; 0 for anything else (a lone CR, a control
    // byte, the end of the bytes read), which takes the long way.
    std::size_t lineEnd(const char* p) const
    {
        if (p >= stop_)
            return 0;
        if (*p == '\n')
            return 1;
        return *p == '\r' && p + 1 < stop_ && p[1] == '\n' ? 2 : 0;
    }

    // A line and its CR LF into the write buffer, which has room for them.
    bool putInRoom(std::string_view s)
    {
        char* const at = buffer_.data() + len_;
        copyText(at, s.data(), s.size());
        at[s.size()] = '\r';
        at[s.size() + 1] = '\n';
        len_ += s.size() + 2;
        return len_ < kBufferSize || flushFull();
    }

    bool readCopied(std::string_view& s);  // Olvas the long way
    bool writeSlow(std::string_view s);    // Ir the long way
    bool flushFull();                     // writes the full buffer out
    void updateReadable()
    {
        readable_ = Nyitva && f_ && !writing_ && !endReached_;
        writable_ = Nyitva && out_.isOpen() && writing_;
    }

    bool endAtBufferEdge();  // Vege at the end of the buffer, of the file, or on an error
    bool fillBuffer();
    bool flushBuffer();
    void put(std::string_view bytes);  // a line and its CR LF into the write buffer
    void errorBox(const std::string& text);
    // The box of a create, write or close error, with the reason kept in reason_.
    void osErrorBox(const std::string& text);
    bool openOutput(const std::string& name);
    void dropOpenFile();  // an open file given up for another one, quietly

    Dialogs& dialogs_;
    std::FILE* f_ = nullptr;  // reading
    ReplacedFile out_;        // writing
    bool writing_ = false;
    bool endReached_ = false;   // end of file or Ctrl+Z seen
    std::string FileNev;
    std::vector<char> buffer_;
    const char* cur_ = nullptr;   // reading: the next byte in buffer_
    const char* stop_ = nullptr;  // reading: the end of the bytes read into buffer_
    std::size_t len_ = 0;         // writing: the bytes waiting in buffer_
    std::string line_;          // a line that had to be put together, for the string_view reader
    bool ascii_ = true;         // of the line read last
    bool readable_ = false;     // open for reading and its end is not reached
    bool writable_ = false;     // open for writing
    OsError reason_ = OsError::None;  // of the last failed create, write or close
};

} // namespace vordex
