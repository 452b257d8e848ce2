#include "core/textio/DocumentFile.h"

#include "core/platform/FileIo.h"
#include "core/platform/OsError.h"
#include "core/textio/DocumentDecoder.h"

#include <cerrno>
#include <cstdio>

namespace vordex {

bool readDocumentLines(const std::filesystem::path& file,
                       const std::function<bool(std::string_view line, TextEncoding encoding)>& line,
                       TextEncoding* encoding, DocumentFileError* error)
{
    std::FILE* f = openRegularFile(file, error ? &error->reason : nullptr);
    if (!f)
        return false;
    DocumentDecoder decoder([&](std::string_view text) { return line(text, decoder.encoding()); });
    char buffer[65536];
    bool going = true;
    std::size_t n = 0;
    while (going && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        going = decoder.feed(std::string_view(buffer, n));
    const bool readFailed = going && std::ferror(f) != 0;
    const int readErrno = errno;
    std::fclose(f);
    if (readFailed) {
        if (error)
            error->reason = osErrorText(osErrorFromErrno(readErrno));
        return false;
    }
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
