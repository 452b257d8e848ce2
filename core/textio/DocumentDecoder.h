#pragma once
// The bytes of a program file turned into its lines, a piece at a time, so
// that a file is never held whole just to be read and decoding stops at the
// first fault instead of after the last byte.
//
// The encoding is chosen by the byte-order mark as decodeDocument() chooses
// it, and the lines are those of its text: cut at CR LF, LF or a lone CR,
// without their line ends; the last line is given only when it is not empty
// (the line end after it belongs to the file). A file with a mark is in that
// encoding: a sequence that is not valid in it is refused, naming its line.

#include "core/textio/DocumentCodec.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vordex {

class DocumentDecoder {
public:
    // Receives each line (UTF-8, no line end); returns false to stop early.
    using LineSink = std::function<bool(std::string_view line)>;

    explicit DocumentDecoder(LineSink sink) : sink_(std::move(sink)) {}

    // The next bytes of the file. False once decoding has stopped: refused
    // (error() says why) or stopped by the sink.
    bool feed(std::string_view bytes);
    // The end of the file: the last line, and a character cut in half.
    bool finish();

    TextEncoding encoding() const { return encoding_; }
    DecodeError error() const { return error_; }
    // The line the fault is on, counted from 1.
    std::size_t errorLine() const { return errorLine_; }

private:
    bool decodeBody(std::string_view bytes);
    bool decodeUtf16(std::string_view bytes);
    bool takeText(std::string_view text);
    bool endLine(std::string_view line);
    bool fail(DecodeError error);

    LineSink sink_;
    TextEncoding encoding_ = TextEncoding::Ansi;
    bool started_ = false;
    std::string head_;    // the first bytes, until the mark can be told
    std::string line_;    // the line being gathered, UTF-8
    std::string scratch_; // one piece's text after conversion
    bool afterCr_ = false;
    std::size_t lineNumber_ = 1;
    // UTF-16: an odd byte waiting for its pair, a first half waiting for its second.
    int oddByte_ = -1;
    char32_t highSurrogate_ = 0;
    DecodeError error_ = DecodeError::None;
    std::size_t errorLine_ = 0;
    bool stopped_ = false;
};

} // namespace vordex
