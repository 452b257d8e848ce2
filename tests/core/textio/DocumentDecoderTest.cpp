#include "core/textio/DocumentDecoder.h"

#include "core/textio/DocumentCodec.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vordex;

namespace {

struct Decoded {
    std::vector<std::string> lines;
    TextEncoding encoding = TextEncoding::Ansi;
    DecodeError error = DecodeError::None;
    std::size_t errorLine = 0;
};

Decoded decodeInPieces(std::string_view bytes, std::size_t piece)
{
    Decoded d;
    DocumentDecoder decoder([&](std::string_view line) {
        d.lines.emplace_back(line);
        return true;
    });
    for (std::size_t i = 0; i < bytes.size(); i += piece)
        if (!decoder.feed(bytes.substr(i, piece)))
            break;
    decoder.finish();
    d.encoding = decoder.encoding();
    d.error = decoder.error();
    d.errorLine = decoder.errorLine();
    return d;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    return text;
}

} // namespace

// Wherever the pieces of a file are cut (inside the mark, a CR LF, a UTF-8
// sequence, a UTF-16 unit or pair), the lines are those of the whole file.
TEST(DocumentDecoder, PiecesGiveTheLinesOfTheWholeFile)
{
    const std::string text = "%\nN10 G1 X1 (ő ű 😀)\n\nM30";
    std::vector<std::string> files;
    for (TextEncoding enc : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE})
        files.push_back(encodeDocument(enc == TextEncoding::Ansi ? "%\nN10 G1 X1 (ő ű)\n\nM30" : text, enc));
    files.push_back("a\rb\r\nc\n\r\n");
    files.push_back("\xEF\xBB");  // shorter than a mark
    files.push_back(std::string("\xFF\xFE" "a\0\r\0\n\0\x3D\xD8" "b\0", 12));
    files.push_back("\xEF\xBB\xBF" "a\r\nb\xF5\r\n");
    for (const std::string& file : files) {
        const DecodeResult whole = decodeDocument(file);
        for (std::size_t piece : {1, 2, 3, 5, 7}) {
            Decoded d = decodeInPieces(file, piece);
            EXPECT_EQ(d.error, whole.error) << file << " / " << piece;
            EXPECT_EQ(d.errorLine, whole.errorLine) << file << " / " << piece;
            if (whole.document) {
                EXPECT_EQ(joined(d.lines), whole.document->text) << file << " / " << piece;
                EXPECT_EQ(d.encoding, whole.document->encoding) << file << " / " << piece;
            }
        }
    }
}

// Decoding ends at the first fault: the lines before it have been handed
// out, nothing after it is looked at.
TEST(DocumentDecoder, StopsAtTheFirstFault)
{
    std::vector<std::string> lines;
    DocumentDecoder decoder([&](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    EXPECT_TRUE(decoder.feed("G1\r\nG2\r"));
    EXPECT_FALSE(decoder.feed(std::string("\nG3\0G4\n", 7)));
    EXPECT_FALSE(decoder.feed("G5\n"));
    EXPECT_FALSE(decoder.finish());
    EXPECT_EQ(lines, (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(decoder.error(), DecodeError::Binary);
    EXPECT_EQ(decoder.errorLine(), 3u);

    // An overlong line is refused as soon as it passes the limit.
    DocumentDecoder longLine([](std::string_view) { return true; });
    const std::string piece(kMaxDocumentLineLength / 2, 'x');
    EXPECT_TRUE(longLine.feed(piece));
    EXPECT_TRUE(longLine.feed(piece));
    EXPECT_FALSE(longLine.feed("x"));
    EXPECT_EQ(longLine.error(), DecodeError::LineTooLong);

    // The receiver may stop it too; that is no fault.
    int seen = 0;
    DocumentDecoder stopping([&](std::string_view) { return ++seen < 2; });
    EXPECT_FALSE(stopping.feed("a\nb\nc\n"));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(stopping.error(), DecodeError::None);
}
