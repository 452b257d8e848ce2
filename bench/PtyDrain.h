#pragma once
// A pseudo-terminal whose far side a child process empties as fast as bytes
// arrive: a line that never holds back, for measuring what sending costs the
// sender. The child holds the device open too, so the sender's close is no
// hang-up, and counts what it read.

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace vordex::bench {

class PtyDrain {
public:
    PtyDrain();
    ~PtyDrain();
    PtyDrain(const PtyDrain&) = delete;
    PtyDrain& operator=(const PtyDrain&) = delete;

    // The device the sender opens.
    const std::string& device() const { return device_; }
    // Waits until `bytes` have arrived; the count that arrived (less only if
    // the child ended early).
    std::uint64_t waitFor(std::uint64_t bytes);

private:
    std::string device_;
    pid_t child_ = -1;
    int toChild_ = -1;    // the expected count goes this way
    int fromChild_ = -1;  // the count arrived comes back this way
};
} // namespace vordex::bench
