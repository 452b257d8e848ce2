#pragma once
// Program files read from disk, a piece at a time: only regular files are
// opened, and reading stops at the first fault (a NUL character, an overlong
// line, a sequence the file's encoding does not allow) instead of after the
// last byte, so an endless or huge input costs neither memory nor time.

#include "core/textio/DocumentCodec.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vordex {

struct DocumentFileError {
    // The OS's reason line (a full sentence), or decodeErrorText() (lower
    // case, no full stop) when `decoding` is set.
    std::string reason;
    bool decoding = false;  // the file could be read but is no document
};

// The whole document, as decodeDocument() gives it. On failure nullopt, and
// *error says why.
std::optional<DecodedDocument> readDocumentFile(const std::filesystem::path& file,
                                                DocumentFileError* error = nullptr);

// Hands each line of the file to `line` (UTF-8, no line end; see
// DocumentDecoder.h) until it returns false or the file ends; the encoding
// is known before the first line is handed over. True when the file was
// read to its end without a fault, or `line` stopped it (*encoding is then
// the file's, also for a file without lines); otherwise *error says why.
bool readDocumentLines(const std::filesystem::path& file,
                       const std::function<bool(std::string_view line, TextEncoding encoding)>& line,
                       TextEncoding* encoding = nullptr, DocumentFileError* error = nullptr);

} // namespace vordex
