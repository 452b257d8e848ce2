// Arbitrary bytes as a program file through the document decoder: no crash,
// no sanitizer report, and a decoded document is editor text (UTF-8, lines
// joined by '\n', no CR, no NUL) that encodes in its own encoding and decodes
// back to the same text and encoding. Files are read a piece at a time, so
// the same bytes are also fed in small pieces (their size taken from the
// first byte), cutting marks, line ends and characters anywhere: the result
// must be that of the whole.

#include "core/textio/DocumentCodec.h"
#include "core/textio/DocumentDecoder.h"
#include "core/textio/Cp1250.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The bytes fed `piece` at a time; the lines joined as decodeDocument() joins them.
vordex::DecodeResult decodeInPieces(std::string_view bytes, std::size_t piece)
{
    std::string text;
    bool first = true;
    vordex::DocumentDecoder decoder([&](std::string_view line) {
        if (!first)
            text.push_back('\n');
        first = false;
        text.append(line);
        return true;
    });
    bool going = true;
    for (std::size_t at = 0; going && at < bytes.size(); at += piece)
        going = decoder.feed(bytes.substr(at, piece));
    if (!going || !decoder.finish())
        return {std::nullopt, decoder.error(), decoder.errorLine()};
    return {vordex::DecodedDocument{std::move(text), decoder.encoding()}, vordex::DecodeError::None, 0};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vordex::DecodeResult result = vordex::decodeDocument(bytes);

    const vordex::DecodeResult pieces = decodeInPieces(bytes, size == 0 ? 1 : 1 + data[0] % 8);
    require(pieces.error == result.error);
    require(pieces.errorLine == result.errorLine);
    require(pieces.document.has_value() == result.document.has_value());
    if (result.document) {
        require(pieces.document->text == result.document->text);
        require(pieces.document->encoding == result.document->encoding);
    }
    if (!result.document) {
        require(result.error != vordex::DecodeError::None);
        require(!vordex::decodeErrorText(result.error).empty());
        return 0;
    }
    const vordex::DecodedDocument& doc = *result.document;
    require(vordex::isValidUtf8(doc.text));
    require(doc.text.find('\r') == std::string::npos);
    require(doc.text.find('\0') == std::string::npos);

    const vordex::DecodeResult again = vordex::decodeDocument(vordex::encodeDocument(doc.text, doc.encoding));
    require(again.document.has_value());
    require(again.document->text == doc.text);
    require(again.document->encoding == doc.encoding);
    return 0;
}
