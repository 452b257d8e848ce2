/*
 * Compiles a pattern and searches receptions with it; set() builds and checks the new regex apart
 * from the one in use, which requestedName() goes on using until both checks pass.
 */
#include "core/dnc/RequestPattern.h"

namespace vordex {

RequestPattern::RequestPattern()
{
    std::string unused;
    set(kDefault, &unused);
}

bool RequestPattern::set(std::string_view pattern, std::string* error)
{
    std::regex regex;
    try {
        regex.assign(pattern.begin(), pattern.end(), std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        *error = "A Request= kérésminta nem szabályos kifejezés: " + std::string(pattern);
        return false;
    }
    // Only capturing groups count: "(?:REQ|GET)" alone gives 0 and is refused.
    if (regex.mark_count() < 1) {
        *error = "A Request= kérésmintában nincs zárójeles csoport a kért program nevének: " + std::string(pattern);
        return false;
    }
    text_.assign(pattern);
    regex_ = std::move(regex);
    return true;
}

std::optional<std::string> RequestPattern::requestedName(std::string_view reception) const
{
    if (reception.size() > kLongestRequest)
        return std::nullopt;
    std::match_results<std::string_view::const_iterator> match;
    try {
        if (!std::regex_search(reception.begin(), reception.end(), match, regex_))
            return std::nullopt;
    } catch (const std::regex_error&) {
        // Too complex a match for the library: no request.
        return std::nullopt;
    }
    // A group can stay out of a match: with "A(x)|B" the text "B" matches and yields an empty
    // name, not nullopt.
    return match[1].matched ? match[1].str() : std::string();
}

} // namespace vordex
