/*
 * Checks both directions between file bytes and the editor's text. Encoding writes the mark of the
 * encoding, ends lines with CR LF and closes the last line too; decoding finds the encoding from
 * the mark, turns line ends into a single LF and drops the last one. A file that cannot be decoded
 * gives no document but an error, with the line of the fault where a marked file holds a broken
 * sequence.
 */
#include "core/textio/DocumentCodec.h"

#include <gtest/gtest.h>

using namespace vordex;

TEST(DocumentCodec, EncodingsRoundTrip)
{
    const std::string text = "%\nN10 G1 X1 (ő ű)\n\nM30";
    // Only the start of the output is compared. The UTF-16 heads carry their length of 8 because
    // they contain zero bytes.
    struct Case { TextEncoding enc; std::string head; } cases[] = {
        {TextEncoding::Ansi, "%\r\nN10 G1 X1 (\xF5 \xFB)\r\n"},
        {TextEncoding::Utf8, "\xEF\xBB\xBF%\r\nN10"},
        {TextEncoding::Utf16LE, std::string("\xFF\xFE%\0\r\0\n\0", 8)},
        {TextEncoding::Utf16BE, std::string("\xFE\xFF\0%\0\r\0\n", 8)},
    };
    for (const auto& c : cases) {
        std::string bytes = encodeDocument(text, c.enc);
        EXPECT_EQ(bytes.substr(0, c.head.size()), c.head) << encodingName(c.enc);
        // The decoder gets nothing but the bytes, so the encoding it reports has to come from the
        // mark, or from its absence for Ansi.
        auto back = decodeDocument(bytes);
        ASSERT_TRUE(back.document) << encodingName(c.enc);
        EXPECT_EQ(back.document->text, text);
        EXPECT_EQ(back.document->encoding, c.enc);
    }
}

TEST(DocumentCodec, LineEnds)
{
    // One line end at the close belongs to the last line and adds no empty line: "a\r\n\r\n" is
    // "a" and an empty line, hence "a\n".
    struct Case { std::string bytes, text; } cases[] = {
        {"a\r\nb\r\n", "a\nb"}, {"a\nb", "a\nb"}, {"a\rb\r", "a\nb"}, {"a\r\n\r\n", "a\n"}, {"", ""},
        {"\r\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeDocument(c.bytes).document->text, c.text) << c.bytes;
    EXPECT_EQ(encodeDocument("a\nb", TextEncoding::Ansi), "a\r\nb\r\n");
    EXPECT_EQ(encodeDocument("", TextEncoding::Ansi), "");
    EXPECT_EQ(encodeDocument("", TextEncoding::Utf8), "\xEF\xBB\xBF");
}

TEST(DocumentCodec, CharactersOutsideTheBasicPlaneAndBadInput)
{
    // U+1F600 is the pair D83D DE00, stored low byte first; with the mark, the x and the CR LF
    // that makes 2 + 2 + 4 + 4 = 12 bytes.
    auto bytes = encodeDocument("x😀", TextEncoding::Utf16LE);
    EXPECT_EQ(bytes, std::string("\xFF\xFEx\0\x3D\xD8\x00\xDE\r\0\n\0", 12));
    EXPECT_EQ(decodeDocument(bytes).document->text, "x😀");

    EXPECT_EQ(decodeDocument(std::string("G1\0X", 4)).error, DecodeError::Binary);
    // In UTF-16 a zero byte is normal beside an ASCII letter; what makes the file binary is a
    // whole unit of zero.
    EXPECT_EQ(decodeDocument(std::string("\xFF\xFE" "a\0\0\0", 6)).error, DecodeError::Binary);
    // Three bytes after the mark do not divide into two-byte units.
    EXPECT_EQ(decodeDocument("\xFF\xFE" "abc").error, DecodeError::BadUtf16);
    // The limit is inclusive and leaves out the line end, as the next check shows.
    EXPECT_EQ(decodeDocument(std::string(kMaxDocumentLineLength + 1, 'x')).error, DecodeError::LineTooLong);
    EXPECT_TRUE(decodeDocument(std::string(kMaxDocumentLineLength, 'x') + "\n" + "y").document);
}

// A file with a byte-order mark is in that encoding: one stray sequence
// refuses the file, naming its line, rather than reading the whole file in
// another encoding.
TEST(DocumentCodec, MarkedFilesWithInvalidSequencesAreRefusedWithTheirLine)
{
    // Lines count from 1, and a broken sequence belongs to the line it starts on. The surrogate
    // cases are a high half at the end of the file, a low half with none before it, and a high
    // half followed by a letter.
    struct Case { std::string bytes; DecodeError error; std::size_t line; } cases[] = {
        {"\xEF\xBB\xBF" "\xF5", DecodeError::BadUtf8, 1},
        {"\xEF\xBB\xBF" "G1 (ő)\r\nG2 (x\xF5y)\r\nG3\r\n", DecodeError::BadUtf8, 2},
        {"\xEF\xBB\xBF" "a\n\xC5\nb", DecodeError::BadUtf8, 2},  // a sequence cut by a line end
        {"\xEF\xBB\xBF" "a\r\n\xC5", DecodeError::BadUtf8, 2},   // cut by the end of the file
        {std::string("\xFF\xFE" "a\0\r\0\n\0\x3D\xD8", 10), DecodeError::BadSurrogate, 2},
        {std::string("\xFF\xFE" "\x00\xDE" "a\0", 6), DecodeError::BadSurrogate, 1},
        {std::string("\xFE\xFF" "\0a\0\n\xD8\x3D\0b", 10), DecodeError::BadSurrogate, 2},
    };
    for (const auto& c : cases) {
        DecodeResult r = decodeDocument(c.bytes);
        EXPECT_FALSE(r.document) << c.bytes;
        EXPECT_EQ(r.error, c.error) << c.bytes;
        EXPECT_EQ(r.errorLine, c.line) << c.bytes;
    }
    EXPECT_EQ(decodeErrorText(DecodeError::BadUtf8, 12),
              "hibás UTF-8 állomány (az UTF-8 jelölés után érvénytelen bájtsorozat a(z) 12. sorban)");
    // Without a mark the same byte is a letter of the code page.
    EXPECT_EQ(decodeDocument("x\xF5").document->text, "xő");
}
