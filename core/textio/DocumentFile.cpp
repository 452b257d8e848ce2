/*
 * Reads a file in blocks of 64 KB through a DocumentDecoder and hands out each line as it is
 * completed, keeping a failed read apart from a fault in the content. readDocumentFile() rests on
 * readDocumentLines() and joins the lines with '\n'.
 */
#include "core/textio/DocumentFile.h"

#include "core/platform/FileIo.h"
#include "core/platform/OsError.h"
#include "core/textio/DocumentDecoder.h"

#include <cerrno>
#include <cstdint>
#include <new>
#include <system_error>
#include <cstdio>

namespace vordex {

bool readDocumentLines(const std::filesystem::path& file,
                       const std::function<bool(std::string_view line, TextEncoding encoding)>& line,
                       TextEncoding* encoding, DocumentFileError* error)
{
    std::FILE* f = openRegularFile(file, error ? &error->reason : nullptr);
    if (!f)
        return false;
    // The lambda refers to the decoder it is being passed to; this works because it is called only
    // from feed() and finish(), after construction.
    DocumentDecoder decoder([&](std::string_view text) { return line(text, decoder.encoding()); });
    char buffer[65536];
    bool going = true;
    std::size_t n = 0;
    while (going && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        going = decoder.feed(std::string_view(buffer, n));
    const bool readFailed = going && std::ferror(f) != 0;
    // Saved before fclose(), which may change errno.
    const int readErrno = errno;
    std::fclose(f);
    if (readFailed) {
        if (error)
            error->reason = osErrorText(osErrorFromErrno(readErrno));
        return false;
    }
    // finish() runs only when the file was read to its end. After an early stop decoder.error()
    // tells the cases apart: None means the callback wanted no more, which counts as success.
    if (going)
        decoder.finish();
    if (decoder.error() != DecodeError::None) {
        if (error)
            *error = {decodeErrorText(decoder.error(), decoder.errorLine()), true};
        return false;
    }
    if (encoding)
        *encoding = decoder.encoding();
    return true;
}

std::optional<DecodedDocument> readDocumentFile(const std::filesystem::path& file, DocumentFileError* error)
{
    DecodedDocument document;
    // Room for the whole text at once: growing a string of a hundred
    // megabytes by doubling copies it again and again. Accented letters of
    // the code page take two bytes, line ends one byte less.
    std::error_code sizeUnknown;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeUnknown);
    // The reservation only saves time, so an unknown size or one from 2 GB up goes without it.
    if (!sizeUnknown && size < (std::uintmax_t(1) << 31)) {
        try {
            document.text.reserve(std::size_t(size + size / 16));
        } catch (const std::bad_alloc&) {
            // Then the text grows as it is read.
        }
    }
    bool first = true;
    const bool ok = readDocumentLines(
        file,
        [&](std::string_view line, TextEncoding) {
            if (!first)
                document.text.push_back('\n');
            first = false;
            document.text.append(line);
            return true;
        },
        &document.encoding, error);
    if (!ok)
        return std::nullopt;
    return document;
}

} // namespace vordex
