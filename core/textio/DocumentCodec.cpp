#include "core/textio/DocumentCodec.h"

#include "core/textio/Cp1250.h"
#include "core/textio/TextLines.h"

#include <cstring>

namespace vordex {
namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomUtf16LE = "\xFF\xFE";
constexpr std::string_view kBomUtf16BE = "\xFE\xFF";

std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size() / 2 + bytes.size() / 8);
    const std::size_t n = bytes.size() / 2;
    auto unit = [&](std::size_t i) -> char32_t {
        auto hi = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 0 : 1)]);
        auto lo = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 1 : 0)]);
        return static_cast<char32_t>((hi << 8) | lo);
    };
    for (std::size_t i = 0; i < n; ++i) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
            char32_t v = unit(i + 1);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                ++i;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF)
            u = 0xFFFD;  // an unpaired half cannot be shown; mark it
        appendUtf8(out, u);
    }
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    return out;
}

// One pass: line ends to '\n', the final line end dropped, NULs and overlong
// lines refused.
DecodeError normaliseLines(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t lineLength = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        const char* stop = p;
        while (stop != end && *stop != '\r' && *stop != '\n' && *stop != '\0')
            ++stop;
        lineLength += static_cast<std::size_t>(stop - p);
        if (lineLength > kMaxDocumentLineLength)
            return DecodeError::LineTooLong;
        out.append(p, stop);
        if (stop == end)
            break;
        if (*stop == '\0')
            return DecodeError::Binary;
        if (*stop == '\r' && stop + 1 != end && stop[1] == '\n')
            ++stop;
        out.push_back('\n');
        lineLength = 0;
        p = stop + 1;
    }
    // The last line's end belongs to the file, not to the text.
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    text.swap(out);
    return DecodeError::None;
}

} // namespace

DecodeResult decodeDocument(std::string_view bytes)
{
    DecodedDocument doc;
    if (bytes.substr(0, 3) == kBomUtf8) {
        doc.encoding = TextEncoding::Utf8;
        std::string_view body = bytes.substr(3);
        // Malformed sequences go through the code page, byte by byte, rather than being lost.
        doc.text = isValidUtf8(body) ? std::string(body) : cp1250ToUtf8(body);
    } else if (bytes.substr(0, 2) == kBomUtf16LE || bytes.substr(0, 2) == kBomUtf16BE) {
        bool be = bytes.substr(0, 2) == kBomUtf16BE;
        doc.encoding = be ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        auto text = utf16ToUtf8(bytes.substr(2), be);
        if (!text)
            return {std::nullopt, DecodeError::BadUtf16};
        doc.text = std::move(*text);
    } else {
        doc.encoding = TextEncoding::Ansi;
        doc.text = cp1250ToUtf8(bytes);
    }
    if (DecodeError e = normaliseLines(doc.text); e != DecodeError::None)
        return {std::nullopt, e};
    return {std::move(doc), DecodeError::None};
}

std::string encodeDocument(std::string_view text, TextEncoding encoding)
{
    // Lines get CR LF, the last one included.
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16 + 2);
    if (!text.empty()) {
        for (std::string_view line : TextLines(text)) {
            crlf.append(line);
            crlf.append("\r\n");
        }
    }

    switch (encoding) {
    case TextEncoding::Ansi:
        return utf8ToCp1250(crlf);
    case TextEncoding::Utf8:
        return std::string(kBomUtf8) + crlf;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        const bool be = encoding == TextEncoding::Utf16BE;
        std::string out(be ? kBomUtf16BE : kBomUtf16LE);
        out.reserve(2 + crlf.size() * 2);
        auto put = [&](char32_t u) {
            char hi = static_cast<char>((u >> 8) & 0xFF), lo = static_cast<char>(u & 0xFF);
            out.push_back(be ? hi : lo);
            out.push_back(be ? lo : hi);
        };
        std::size_t pos = 0;
        while (pos < crlf.size()) {
            char32_t cp = 0;
            if (!decodeUtf8(crlf, pos, cp))
                cp = 0xFFFD;
            if (cp >= 0x10000) {
                cp -= 0x10000;
                put(0xD800 + (cp >> 10));
                put(0xDC00 + (cp & 0x3FF));
            } else {
                put(cp);
            }
        }
        return out;
    }
    }
    return crlf;
}

std::string decodeErrorText(DecodeError error)
{
    switch (error) {
    case DecodeError::Binary: return "nem szöveges állomány (NUL bájtot tartalmaz)";
    case DecodeError::LineTooLong:
        return "egyik sora hosszabb " + std::to_string(kMaxDocumentLineLength) + " karakternél: nem program";
    case DecodeError::BadUtf16: return "hibás UTF-16 állomány (páratlan számú bájt)";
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
