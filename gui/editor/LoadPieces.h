#pragma once
// The lines of a file on their way from the thread that reads it to the
// editor: gathered into pieces of a few megabytes, handed over under a lock.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace vordex::gui {

class LoadPieces {
public:
    static constexpr std::size_t kPiece = std::size_t(4) << 20;

    // The reading side: lines without their ends, then finish(). Always
    // true: reading goes on.
    bool addLine(std::string_view line);
    // A run of whole lines separated by '\n', as one line would be added.
    void addLines(std::string_view lines);
    void finish();

    // The editor's side: the next piece, if one is ready.
    bool take(std::string& piece);
    // The longest line seen, in bytes.
    std::size_t longestLine() const;

private:
    void hand();

    mutable std::mutex mutex_;
    std::deque<std::string> ready_;
    std::string filling_;
    bool first_ = true;
    std::size_t longest_ = 0;
};

} // namespace vordex::gui
