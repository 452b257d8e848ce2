// Arbitrary bytes as a program file through the document decoder: no crash,
// no sanitizer report, and a decoded document is editor text (UTF-8, lines
// joined by '\n', no CR, no NUL) that encodes in its own encoding and decodes
// back to the same text and encoding.

#include "core/textio/DocumentCodec.h"
#include "core/textio/Cp1250.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vordex::DecodeResult result = vordex::decodeDocument(bytes);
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
