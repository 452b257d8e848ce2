#pragma once
// A machine's reception cut into programs by its framing character
// (Framing= of DNC.ini): a program starts at the first framing character
// and ends at the second, and only a program received whole counts. Text
// before the first character (leader, a stray line) is no program and is
// dropped. A framing of '%' takes the '%' of a Siemens header (%_N_..._MPF)
// for a frame as well: such machines run without framing.
//
// The text is what the reception keeps of the line (ReceiveJob's lines,
// each ended by LF), handed over piece by piece as it comes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vordex {

class FramedReception {
public:
    explicit FramedReception(char mark) : mark_(mark) {}

    // Takes the next piece of the reception; returns the programs it
    // completed, each from its opening to its closing character, followed
    // by LF.
    std::vector<std::string> feed(std::string_view text);

    // A program has opened and not yet closed: when the reception ends now
    // (the line drops, the idle time ends it) that program is a failed one.
    bool open() const { return open_; }
    // The unfinished program so far, from its opening character.
    const std::string& unfinished() const { return current_; }
    // Bytes handed over that went into no program (before an opening).
    std::uint64_t dropped() const { return dropped_; }

private:
    char mark_;
    bool open_ = false;
    bool afterClose_ = false;  // a program just closed: an LF next is its line end
    std::string current_;
    std::uint64_t dropped_ = 0;
};

} // namespace vordex
