#pragma once
// Bytes of a program file <-> the text of an editor.
//
// A byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE, and a file with a
// mark must be valid in that encoding; anything else is the ANSI code page
// (Windows-1250). The editor's text is UTF-8 with lines
// separated by '\n' and no line end after the last line. On disk every line,
// the last included, ends with CR LF, and the file carries the mark of its
// encoding.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct DecodedDocument {
    std::string text;  // UTF-8, lines separated by '\n'
    TextEncoding encoding = TextEncoding::Ansi;
};

enum class DecodeError {
    None,
    Binary,        // a NUL character
    LineTooLong,
    BadUtf16,      // an odd number of bytes
    BadSurrogate,  // half of a UTF-16 pair without the other half
    BadUtf8,       // a byte sequence that is not UTF-8 after the UTF-8 mark
};

// Why a file is not a document, for every message that reports it (the
// editor, the text tools, the processor): lower case, no full stop, so that
// the caller can go on. `line` (from 1) is named for a fault in a character
// of that line. Empty for None.
std::string decodeErrorText(DecodeError error, std::size_t line = 0);

struct DecodeResult {
    std::optional<DecodedDocument> document;
    DecodeError error = DecodeError::None;
    std::size_t errorLine = 0;  // from 1, the line the fault is on
};

// Longest line an editor takes: programs have short lines, and a file with
// a line longer than this is not a program.
inline constexpr std::size_t kMaxDocumentLineLength = 1 << 20;

// Lines end at CR LF, LF or a lone CR. A NUL character means the file is not
// text and is refused. DocumentDecoder.h does the same a piece at a time.
DecodeResult decodeDocument(std::string_view bytes);
std::string encodeDocument(std::string_view text, TextEncoding encoding);

// The parts of encodeDocument() for writing a file line by line: the mark,
// then each line with its CR LF converted by appendEncoded().
std::string_view encodingMark(TextEncoding encoding);
void appendEncoded(std::string& out, std::string_view text, TextEncoding encoding);

const char* encodingName(TextEncoding encoding);

} // namespace vordex
