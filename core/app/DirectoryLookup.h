#pragma once
// The click on a side's caption asks the shop database for that side's
// folder: a text file on the intranet server whose whole content is one
// directory path. What the answer does, decided without a window: the side's
// folder of the open and save dialogs changes only when the text, exactly as
// received, names an existing directory; either way one information box
// tells the user what came back, and on a failed download why it failed.

#include <cstdint>
#include <string>

namespace vordex {

enum class LookupSide { Forras, NCKod };

inline constexpr const char* kMsgForrasDirSet = "A Forrásállomány könyvtára beállítva:";
inline constexpr const char* kMsgNCKodDirSet = "Az NC program könyvtára beállítva:";
inline constexpr const char* kMsgForrasDirFailed = "A Forrásállomány könyvtárának beállítása sikertelen:";
inline constexpr const char* kMsgNCKodDirFailed = "Az NC program könyvtárának beállítása sikertelen:";

// The answer is one folder path: a longer one is no answer of the database,
// and is not read on.
inline constexpr std::int64_t kMaxDirectoryAnswer = 64 * 1024;

// How a download ended.
enum class DownloadProblem {
    None,          // the server answered with success and the body arrived whole
    Broken,        // it did not, and no reason is known
    HostNotFound,  // the server's name could not be resolved
    Refused,       // nothing listens at the address
    TimedOut,      // no complete answer within the time-out
    HttpStatus,    // the server answered with an error status
    TooLarge,      // the body grew past kMaxDirectoryAnswer
    Other,         // any other network error, in the HTTP client's words
};

struct DownloadOutcome {
    DownloadProblem problem = DownloadProblem::None;
    std::string host;        // HostNotFound: the name looked up
    int httpStatus = 0;      // HttpStatus: the code, with the server's reason phrase
    std::string httpReason;
    std::string detail;      // Other: the client's description
};

// The reason line of a failed download, in the program's language; empty
// for None and Broken.
std::string downloadProblemText(const DownloadOutcome& outcome);

struct DirectoryLookupResult {
    bool found = false;   // the side's folder was set
    std::string message;  // the box's text: the verdict, two line breaks, the text received, the reason
};

// The whole text, untrimmed, is an existing directory. Empty text never is,
// nor a text holding a NUL character (the OS would read only the part before it).
bool namesExistingDirectory(const std::string& text);

// `text`: the file's content as UTF-8, as far as it arrived. A download that
// did not end normally fails whatever its text; the box then gives the text
// received and, after two more line breaks, the reason (an answer too large
// shows only the reason). On success the side's folder (ForrasDir or
// NCKodDir) becomes `text`; the other is never touched.
DirectoryLookupResult applyDirectoryLookup(LookupSide side, const std::string& text, const DownloadOutcome& download,
                                           std::string& ForrasDir, std::string& NCKodDir);
// The same with only whether the download ended normally (`complete`).
DirectoryLookupResult applyDirectoryLookup(LookupSide side, const std::string& text, bool complete,
                                           std::string& ForrasDir, std::string& NCKodDir);

} // namespace vordex
