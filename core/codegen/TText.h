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
// buffer or needs CRs dropped or its code page converted.

#include "platform/Dialogs.h"

#include <cstdio>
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
    bool Olvas(std::string_view& s);
    // The line read last is plain ASCII: none of its characters needed the code page.
    bool SorAscii() const { return ascii_; }
    bool Ir(std::string_view s);
    // Asked before every line of a drawing: the common answer is given here.
    bool Vege()
    {
        if (Nyitva && f_ && !writing_ && !endReached_ && pos_ < len_ && buffer_[pos_] != kCtrlZ)
            return false;
        return vegeAtTheEdge();
    }
    bool Bezar();

    bool Nyitva = false;

    static constexpr std::size_t MaxNameLength = 259;
    static constexpr const char* Title = "Vordex - Figyelem!";

private:
    static constexpr char kCtrlZ = 26;

    bool vegeAtTheEdge();  // Vege at the end of the buffer, of the file, or on an error
    bool fillBuffer();
    bool flushBuffer();
    void put(std::string_view bytes);  // a line and its CR LF into the write buffer
    void errorBox(const std::string& text);

    Dialogs& dialogs_;
    std::FILE* f_ = nullptr;
    bool writing_ = false;
    bool endReached_ = false;   // end of file or Ctrl+Z seen
    std::string FileNev;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;       // read position in buffer_
    std::size_t len_ = 0;       // bytes valid in buffer_ (read, or waiting to be written)
    std::string line_;          // a line that had to be put together, for the string_view reader
    bool ascii_ = true;         // of the line read last
};

} // namespace vordex
