#pragma once
// Ctrl+C during a transfer stops it cleanly instead of ending the program in
// the middle of a byte: while a StopRequest lives, SIGINT and SIGTERM only
// set its flag, which the transfer's window asks about. A second signal
// finds the handler of before in place again and takes its usual course.

namespace vordex::cli {

class StopRequest {
public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    bool requested() const;
};

} // namespace vordex::cli
