#include "core/textio/DocumentDecoder.h"

#include "core/textio/Cp1250.h"

namespace vordex {
namespace {

constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kBomUtf16LE = "\xFF\xFE";
constexpr std::string_view kBomUtf16BE = "\xFE\xFF";

// The encoding the start of a file announces, and the length of its mark.
std::size_t markOf(std::string_view start, TextEncoding& encoding)
{
    if (start.substr(0, 3) == kBomUtf8) {
        encoding = TextEncoding::Utf8;
        return 3;
    }
    if (start.substr(0, 2) == kBomUtf16LE || start.substr(0, 2) == kBomUtf16BE) {
        encoding = start.substr(0, 2) == kBomUtf16BE ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        return 2;
    }
    encoding = TextEncoding::Ansi;
    return 0;
}

bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

} // namespace

bool DocumentDecoder::feed(std::string_view bytes)
{
    if (stopped_)
        return false;
    if (started_)
        return decodeBody(bytes);
    // The mark is at most three bytes; until they are there, wait.
    if (head_.size() + bytes.size() < 3) {
        head_.append(bytes);
        return true;
    }
    // The mark may lie partly in what was waiting and partly in these bytes.
    const std::size_t fromHead = head_.size();
    std::string start = std::move(head_);
    start.append(bytes.substr(0, 3));
    const std::size_t mark = markOf(start, encoding_);
    started_ = true;
    if (mark < fromHead && !decodeBody(std::string_view(start).substr(mark, fromHead - mark)))
        return false;
    return decodeBody(bytes.substr(mark > fromHead ? mark - fromHead : 0));
}

bool DocumentDecoder::finish()
{
    if (stopped_)
        return false;
    if (!started_) {
        const std::size_t mark = markOf(head_, encoding_);
        started_ = true;
        if (!decodeBody(std::string_view(head_).substr(mark)))
            return false;
    }
    if (oddByte_ >= 0)
        return fail(DecodeError::BadUtf16);
    if (highSurrogate_ != 0)
        return fail(DecodeError::BadSurrogate);
    if (!line_.empty() && !endLine(line_))
        return false;
    stopped_ = true;
    return true;
}

bool DocumentDecoder::decodeBody(std::string_view bytes)
{
    switch (encoding_) {
    case TextEncoding::Ansi:
        scratch_ = cp1250ToUtf8(bytes);
        return takeText(scratch_);
    case TextEncoding::Utf8:
        // Checked line by line as the lines end, so that a fault has its line.
        return takeText(bytes);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return decodeUtf16(bytes);
    }
    return false;
}

bool DocumentDecoder::decodeUtf16(std::string_view bytes)
{
    const bool be = encoding_ == TextEncoding::Utf16BE;
    scratch_.clear();
    std::size_t i = 0;
    auto unit = [&](unsigned char first, unsigned char second) -> char32_t {
        return be ? static_cast<char32_t>((first << 8) | second) : static_cast<char32_t>((second << 8) | first);
    };
    auto take = [&](char32_t u) {
        if (highSurrogate_ != 0) {
            if (!isLowSurrogate(u))
                return false;
            appendUtf8(scratch_, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (u - 0xDC00));
            highSurrogate_ = 0;
        } else if (isHighSurrogate(u)) {
            highSurrogate_ = u;
        } else if (isLowSurrogate(u)) {
            return false;
        } else {
            appendUtf8(scratch_, u);
        }
        return true;
    };
    // The lines before a half character are whole: they go first, so that
    // the fault is counted on its own line (or an earlier fault wins).
    auto badSurrogate = [&] {
        highSurrogate_ = 0;
        return takeText(scratch_) && fail(DecodeError::BadSurrogate);
    };
    if (oddByte_ >= 0 && !bytes.empty()) {
        const char32_t u = unit(static_cast<unsigned char>(oddByte_), static_cast<unsigned char>(bytes[0]));
        oddByte_ = -1;
        i = 1;
        if (!take(u))
            return badSurrogate();
    }
    for (; i + 1 < bytes.size(); i += 2)
        if (!take(unit(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]))))
            return badSurrogate();
    if (i < bytes.size())
        oddByte_ = static_cast<unsigned char>(bytes[i]);
    return takeText(scratch_);
}

// One pass: line ends cut the lines, NULs and overlong lines stop everything.
bool DocumentDecoder::takeText(std::string_view text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        if (afterCr_) {
            afterCr_ = false;
            if (*p == '\n') {
                ++p;
                continue;
            }
        }
        const char* stop = p;
        while (stop != end && *stop != '\r' && *stop != '\n' && *stop != '\0')
            ++stop;
        if (line_.size() + static_cast<std::size_t>(stop - p) > kMaxDocumentLineLength)
            return fail(DecodeError::LineTooLong);
        if (stop != end && *stop == '\0')
            return fail(DecodeError::Binary);
        if (stop == end) {
            line_.append(p, stop);
            break;
        }
        afterCr_ = *stop == '\r';
        // A line that lies whole in this piece goes out without a copy.
        bool going;
        if (line_.empty()) {
            going = endLine(std::string_view(p, static_cast<std::size_t>(stop - p)));
        } else {
            line_.append(p, stop);
            going = endLine(line_);
        }
        if (!going)
            return false;
        p = stop + 1;
    }
    return true;
}

bool DocumentDecoder::endLine(std::string_view line)
{
    if (encoding_ == TextEncoding::Utf8 && !isValidUtf8(line))
        return fail(DecodeError::BadUtf8);
    if (!sink_(line)) {
        stopped_ = true;
        return false;
    }
    line_.clear();
    ++lineNumber_;
    return true;
}

bool DocumentDecoder::fail(DecodeError error)
{
    error_ = error;
    errorLine_ = lineNumber_;
    stopped_ = true;
    return false;
}

} // namespace vordex
