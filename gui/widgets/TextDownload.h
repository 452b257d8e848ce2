#pragma once
// Fetches one small text file over HTTP on the window's own thread, the way
// the shop database's directory file is read: agent "Vordex", the system's
// proxy settings, never a cached copy, the body read in pieces of at most
// 1024 bytes and joined, up to kMaxBodySize: a longer answer is not read on.
// User input waits until the download ends; a time-out ends it in any case.

#include "core/app/DirectoryLookup.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace vordex::gui {

class TextDownload {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};
    static constexpr qint64 kPieceSize = 1024;
    static constexpr qint64 kMaxBodySize = kMaxDirectoryAnswer;

    struct Result {
        QByteArray body;        // every byte that arrived (at most kMaxBodySize), also when the download failed
        bool complete = false;  // the server answered with success and the body arrived whole
        DownloadOutcome outcome;  // how it ended, and why it failed
    };

    // Redirects are followed unless they lead from HTTPS to HTTP. An HTTP
    // error status (404, 500, ...) is not complete; its body is still given.
    // A body longer than kMaxBodySize ends the download as a failure.
    Result fetch(const QString& url) const;

    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
};

} // namespace vordex::gui
