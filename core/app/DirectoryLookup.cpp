/*
 * Checks the received text against the file system, stores it in the chosen side's folder and
 * words the message. The caller owns both folder strings and passes them by reference.
 */
#include "core/app/DirectoryLookup.h"

#include "core/platform/FileIo.h"

#include <filesystem>
#include <system_error>

namespace vordex {

bool namesExistingDirectory(const std::string& text)
{
    if (text.empty() || text.find('\0') != std::string::npos)
        return false;
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false instead of an exception.
    return std::filesystem::is_directory(pathFromUtf8(text), ec);
}

DirectoryLookupResult applyDirectoryLookup(LookupSide side, const std::string& text, bool complete,
                                           std::string& ForrasDir, std::string& NCKodDir)
{
    const bool forras = side == LookupSide::Forras;
    DirectoryLookupResult result;
    // An incomplete download stops at the first test, so a path cut short that happens to exist is
    // not accepted.
    result.found = complete && namesExistingDirectory(text);
    // The conditional yields a reference, so the assignment reaches the caller's own string.
    if (result.found)
        (forras ? ForrasDir : NCKodDir) = text;
    const char* verdict = result.found ? (forras ? kMsgForrasDirSet : kMsgNCKodDirSet)
                                       : (forras ? kMsgForrasDirFailed : kMsgNCKodDirFailed);
    result.message = std::string(verdict) + "\n\n" + text;
    return result;
}

} // namespace vordex
