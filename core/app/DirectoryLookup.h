#pragma once
// The click on a side's caption asks the shop database for that side's
// folder: a text file on the intranet server whose whole content is one
// directory path. What the answer does, decided without a window: the side's
// folder of the open and save dialogs changes only when the text, exactly as
// received, names an existing directory; either way one information box
// tells the user what came back.

#include <string>

namespace vordex {

enum class LookupSide { Forras, NCKod };

inline constexpr const char* kMsgForrasDirSet = "A Forrásállomány könyvtára beállítva:";
inline constexpr const char* kMsgNCKodDirSet = "Az NC program könyvtára beállítva:";
inline constexpr const char* kMsgForrasDirFailed = "A Forrásállomány könyvtárának beállítása sikertelen:";
inline constexpr const char* kMsgNCKodDirFailed = "Az NC program könyvtárának beállítása sikertelen:";

struct DirectoryLookupResult {
    bool found = false;   // the side's folder was set
    std::string message;  // the box's text: the verdict, two line breaks, the text received
};

// The whole text, untrimmed, is an existing directory. Empty text never is,
// nor a text holding a NUL character (the OS would read only the part before it).
bool namesExistingDirectory(const std::string& text);

// `text`: the file's content as UTF-8, as far as it arrived. `complete`: the
// download ended normally; an aborted, timed-out or refused one fails
// whatever its text. On success the side's folder (ForrasDir or NCKodDir)
// becomes `text`; the other is never touched.
DirectoryLookupResult applyDirectoryLookup(LookupSide side, const std::string& text, bool complete,
                                           std::string& ForrasDir, std::string& NCKodDir);

} // namespace vordex
