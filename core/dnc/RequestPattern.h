#pragma once
// Which receptions are requests: a control asks for a program by sending a
// short text such as "(REQ O1234)", which matches the machine's Request=
// pattern (a regular expression, ECMAScript syntax); its first group is the
// name of the program asked for. The pattern is searched for anywhere in the
// text, so a request may come framed and among other lines.
//
// Only texts up to kLongestRequest bytes are tried: a request is a line or
// two, and a program of megabytes is never handed to the regular expression,
// so no reception can make the matching slow.

#include <cstddef>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace vordex {

class RequestPattern {
public:
    static constexpr std::size_t kLongestRequest = 4096;
    // (REQ O1234) or (GET O1234).
    static constexpr const char* kDefault = R"(\((?:REQ|GET) ([A-Za-z0-9_.]+)\))";

    // The default pattern.
    RequestPattern();

    // False, with a message for the user in *error, when `pattern` is no
    // regular expression or has no group for the name; the pattern in use
    // is then unchanged.
    bool set(std::string_view pattern, std::string* error);
    const std::string& text() const { return text_; }

    // The requested name when `reception` is a request (it may be empty when
    // the group matched nothing); nothing otherwise.
    std::optional<std::string> requestedName(std::string_view reception) const;

private:
    std::string text_;
    std::regex regex_;
};

} // namespace vordex
