#pragma once
// Finding a text in UTF-8 text without regard to letter case, for the
// letters TextCase knows (ASCII, Latin-1, Latin Extended-A): "őrlés" finds
// "ŐRLÉS". Positions are byte offsets at character starts.

#include <cstddef>
#include <optional>
#include <string_view>

namespace vordex {

struct TextMatch {
    std::size_t start = 0;
    std::size_t end = 0;  // one past the match
};

// Forwards: the first match that starts at or after `from`. Backwards: the
// last match that ends at or before `from`. Nothing for an empty needle.
std::optional<TextMatch> findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from,
                                          bool backwards = false);

} // namespace vordex
