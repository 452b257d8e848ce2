/*
 * Gathers lines in filling_ on the reading side and moves full pieces to ready_, where the
 * editor's side takes them in order. filling_ and first_ belong to the reading side alone, so only
 * the hand-over of a piece takes the lock.
 */
#include "gui/editor/LoadPieces.h"

#include <algorithm>

namespace vordex::gui {

bool LoadPieces::addLine(std::string_view line)
{
    // Lines are separated by '\n'; none follows the last one.
    if (!first_)
        filling_.push_back('\n');
    // An empty filling_ could not stand for the first line: it is empty after each hand() too, and
    // the next piece must then begin with the '\n'.
    first_ = false;
    filling_.append(line);
    longest_ = std::max(longest_, line.size());
    if (filling_.size() >= kPiece)
        hand();
    return true;
}

void LoadPieces::addLines(std::string_view lines)
{
    if (!first_)
        filling_.push_back('\n');
    first_ = false;
    filling_.append(lines);
    for (std::size_t from = 0;;) {
        const std::size_t end = lines.find('\n', from);
        // For "ab\ncde" the lengths are 2 and 6 - 3 = 3, so longest_ becomes at least 3.
        longest_ = std::max(longest_, (end == std::string_view::npos ? lines.size() : end) - from);
        if (end == std::string_view::npos)
            break;
        from = end + 1;
    }
    if (filling_.size() >= kPiece)
        hand();
}

void LoadPieces::finish()
{
    if (!filling_.empty())
        hand();
}

void LoadPieces::hand()
{
    std::string piece;
    // A piece runs past kPiece by the rest of its last line, hence the extra eighth. The swap then
    // leaves filling_ empty with this reserved buffer.
    piece.reserve(kPiece + kPiece / 8);
    piece.swap(filling_);
    const std::lock_guard lock(mutex_);
    ready_.push_back(std::move(piece));
}

bool LoadPieces::take(std::string& piece)
{
    const std::lock_guard lock(mutex_);
    if (ready_.empty())
        return false;
    piece = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

std::size_t LoadPieces::longestLine() const
{
    const std::lock_guard lock(mutex_);
    return longest_;
}

} // namespace vordex::gui
