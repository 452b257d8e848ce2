/*
 * Turns the outcome of a download into a new folder for one side and a message for the user. The
 * full applyDirectoryLookup does the work: it checks the text with namesExistingDirectory, writes
 * the caller's string only on success and adds the reason from downloadProblemText. The short
 * overload builds an outcome and passes it on.
 */
#include "core/app/DirectoryLookup.h"

#include "core/platform/FileIo.h"

#include <filesystem>
#include <system_error>

namespace vordex {

std::string downloadProblemText(const DownloadOutcome& outcome)
{
    switch (outcome.problem) {
    case DownloadProblem::None:
    case DownloadProblem::Broken:
        return {};
    case DownloadProblem::HostNotFound:
        return "A kiszolgáló neve nem található: " + outcome.host;
    case DownloadProblem::Refused:
        return "A kiszolgáló visszautasította a kapcsolatot.";
    case DownloadProblem::TimedOut:
        return "Időtúllépés: a kiszolgáló nem küldte el időben a teljes választ.";
    case DownloadProblem::HttpStatus: {
        // For status 404 with the reason Not Found the text ends in "HTTP 404 Not Found"; without
        // a reason phrase it stops after the number.
        std::string text = "A kiszolgáló hibát jelzett: HTTP " + std::to_string(outcome.httpStatus);
        if (!outcome.httpReason.empty())
            text += " " + outcome.httpReason;
        return text;
    }
    case DownloadProblem::TooLarge:
        return "A válasz hosszabb " + std::to_string(kMaxDirectoryAnswer / 1024) +
               " KiB-nál, ez nem egy könyvtár neve.";
    case DownloadProblem::Other:
        return outcome.detail.empty() ? std::string("Hálózati hiba.") : "Hálózati hiba: " + outcome.detail;
    }
    return {};
}

bool namesExistingDirectory(const std::string& text)
{
    if (text.empty() || text.find('\0') != std::string::npos)
        return false;
    // With an error_code the check returns false instead of throwing when the path cannot be
    // examined.
    std::error_code ec;
    return std::filesystem::is_directory(pathFromUtf8(text), ec);
}

DirectoryLookupResult applyDirectoryLookup(LookupSide side, const std::string& text, const DownloadOutcome& download,
                                           std::string& ForrasDir, std::string& NCKodDir)
{
    const bool forras = side == LookupSide::Forras;
    DirectoryLookupResult result;
    // The download is tested first, so the text of a failed one is never looked up on disk, even
    // if it names a real folder.
    result.found = download.problem == DownloadProblem::None && namesExistingDirectory(text);
    if (result.found)
        (forras ? ForrasDir : NCKodDir) = text;
    const char* verdict = result.found ? (forras ? kMsgForrasDirSet : kMsgNCKodDirSet)
                                       : (forras ? kMsgForrasDirFailed : kMsgNCKodDirFailed);
    // Of an answer too large only its start arrived, and that would fill the screen.
    const std::string shown = download.problem == DownloadProblem::TooLarge ? std::string() : text;
    result.message = std::string(verdict) + "\n\n" + shown;
    const std::string reason = downloadProblemText(download);
    // The verdict is already followed by two line breaks, so the reason needs its own only when
    // some text stands between them.
    if (!reason.empty())
        result.message += (shown.empty() ? "" : "\n\n") + reason;
    return result;
}

DirectoryLookupResult applyDirectoryLookup(LookupSide side, const std::string& text, bool complete,
                                           std::string& ForrasDir, std::string& NCKodDir)
{
    DownloadOutcome outcome;
    outcome.problem = complete ? DownloadProblem::None : DownloadProblem::Broken;
    return applyDirectoryLookup(side, text, outcome, ForrasDir, NCKodDir);
}

} // namespace vordex
