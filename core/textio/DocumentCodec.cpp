/*
 * Turns whole documents from file bytes into editor text and back. Decoding is done by
 * DocumentDecoder, whose lines are joined here with '\n'. Encoding starts with the mark, ends each
 * line with CR LF and converts through appendEncoded(). The remaining functions supply words for
 * messages: Hungarian texts for the faults and names for the encodings.
 */
#include "core/textio/DocumentCodec.h"

#include "core/textio/Cp1250.h"
#include "core/textio/DocumentDecoder.h"
#include "core/textio/TextLines.h"


namespace vordex {
namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomUtf16LE = "\xFF\xFE";
constexpr std::string_view kBomUtf16BE = "\xFE\xFF";

} // namespace

DecodeResult decodeDocument(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    bool first = true;
    DocumentDecoder decoder([&](std::string_view line) {
        // The separator goes before every line but the first, so none follows the last. A flag is
        // needed because an empty first line leaves the text empty too.
        if (!first)
            text.push_back('\n');
        first = false;
        text.append(line);
        return true;
    });
    // The sink above never stops the decoder, so false here means a fault.
    if (!decoder.feed(bytes) || !decoder.finish())
        return {std::nullopt, decoder.error(), decoder.errorLine()};
    return {DecodedDocument{std::move(text), decoder.encoding()}, DecodeError::None, 0};
}

std::string encodeDocument(std::string_view text, TextEncoding encoding)
{
    // Lines get CR LF, the last one included. They are converted a piece of
    // lines at a time, so that a large text is not held a second time
    // besides the result.
    constexpr std::size_t kPiece = std::size_t(1) << 20;
    const bool wide = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
    std::string out(encodingMark(encoding));
    // The sixteenth is a guess at the added CR bytes; UTF-16 doubles the room because an ASCII
    // character takes two bytes there.
    out.reserve(out.size() + (text.size() + text.size() / 16 + 2) * (wide ? 2 : 1));
    std::string piece;
    // An empty text gives the mark alone, without a CR LF.
    if (!text.empty()) {
        for (std::string_view line : TextLines(text)) {
            piece.append(line);
            piece.append("\r\n");
            // A piece is cut only after a whole line, so no UTF-8 sequence is split between two
            // calls of appendEncoded().
            if (piece.size() >= kPiece) {
                appendEncoded(out, piece, encoding);
                piece.clear();
            }
        }
    }
    appendEncoded(out, piece, encoding);
    return out;
}

std::string_view encodingMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi: return {};
    case TextEncoding::Utf8: return kBomUtf8;
    case TextEncoding::Utf16LE: return kBomUtf16LE;
    case TextEncoding::Utf16BE: return kBomUtf16BE;
    }
    return {};
}

void appendEncoded(std::string& out, std::string_view text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi:
        out += utf8ToCp1250(text);
        return;
    case TextEncoding::Utf8:
        out.append(text);
        return;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool be = encoding == TextEncoding::Utf16BE;
        out.reserve(out.size() + text.size() * 2);
        auto put = [&](char32_t u) {
            char hi = static_cast<char>((u >> 8) & 0xFF), lo = static_cast<char>(u & 0xFF);
            out.push_back(be ? hi : lo);
            out.push_back(be ? lo : hi);
        };
        std::size_t pos = 0;
        while (pos < text.size()) {
            char32_t cp = 0;
            // Each byte that decodeUtf8() passes over as malformed becomes one U+FFFD. The code
            // page branch writes '?' instead, and the UTF-8 branch copies the bytes unchecked.
            if (!decodeUtf8(text, pos, cp))
                cp = 0xFFFD;
            // Characters beyond 16 bits become a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // whose top ten bits give D83D and low ten bits DE00.
            if (cp >= 0x10000) {
                cp -= 0x10000;
                put(0xD800 + (cp >> 10));
                put(0xDC00 + (cp & 0x3FF));
            } else {
                put(cp);
            }
        }
        return;
    }
    }
}

std::string decodeErrorText(DecodeError error, std::size_t line)
{
    const std::string where = line > 0 ? "a(z) " + std::to_string(line) + ". sorban" : "egyik sorában";
    switch (error) {
    case DecodeError::Binary: return "nem szöveges állomány (NUL bájtot tartalmaz)";
    case DecodeError::LineTooLong:
        return "egyik sora hosszabb " + std::to_string(kMaxDocumentLineLength) + " karakternél: nem program";
    case DecodeError::BadUtf16: return "hibás UTF-16 állomány (páratlan számú bájt)";
    case DecodeError::BadSurrogate: return "hibás UTF-16 állomány (párja nélküli félkarakter " + where + ")";
    case DecodeError::BadUtf8:
        return "hibás UTF-8 állomány (az UTF-8 jelölés után érvénytelen bájtsorozat " + where + ")";
    case DecodeError::None: break;
    }
    return {};
}

const char* encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi: return "ANSI (Windows-1250)";
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16 LE";
    case TextEncoding::Utf16BE: return "UTF-16 BE";
    }
    return "?";
}

} // namespace vordex
