/*
 * Cuts text into programs with a state kept between calls, so a program may arrive in any number
 * of pieces.
 */
#include "core/dnc/FramedReception.h"

namespace vordex {

std::vector<std::string> FramedReception::feed(std::string_view text)
{
    std::vector<std::string> programs;
    // With the mark %, the text ab%O1%, LF, x yields one program, %O1% and LF. The LF sent is
    // skipped because one was already added, and a, b and x make dropped_ 3.
    while (!text.empty()) {
        // The line end after a closing character belongs to its program.
        if (afterClose_) {
            afterClose_ = false;
            if (text.front() == '\n') {
                text.remove_prefix(1);
                continue;
            }
        }
        const std::size_t at = text.find(mark_);
        if (!open_) {
            if (at == std::string_view::npos) {
                dropped_ += text.size();
                return programs;
            }
            dropped_ += at;
            open_ = true;
            current_.assign(1, mark_);
            text.remove_prefix(at + 1);
            continue;
        }
        if (at == std::string_view::npos) {
            current_ += text;
            return programs;
        }
        current_ += text.substr(0, at + 1);
        current_ += '\n';
        programs.push_back(std::move(current_));
        // A moved-from string has no certain content; clearing it keeps unfinished() empty between
        // programs.
        current_.clear();
        open_ = false;
        text.remove_prefix(at + 1);
        afterClose_ = true;
    }
    return programs;
}

} // namespace vordex
