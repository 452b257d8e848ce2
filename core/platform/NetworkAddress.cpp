/*
 * Takes a network port name apart by its text alone; no name is looked up and nothing is
 * connected. parseNetworkAddress() picks the protocol by scheme, cuts the rest into host and port,
 * and has validHost() and parsePort() check the pieces; a failure at any step gives nullopt.
 * isNetworkPortName() tests the scheme only, so a name it accepts may still fail to parse.
 */
#include "core/platform/NetworkAddress.h"

#include <cctype>

namespace vordex {
namespace {

constexpr const char* kTcpScheme = "tcp://";
constexpr const char* kRfc2217Scheme = "rfc2217://";

// Only `text` is lowered for the comparison, so `prefix` must be in lower case already.
bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// Letters, digits, '-' and '.' for a name or an IPv4 address; hex digits,
// ':' and '.' (an embedded IPv4 address) between brackets.
bool validHost(const std::string& host, bool bracketed)
{
    if (host.empty() || host.size() > 253)
        return false;
    for (const char c : host) {
        const auto u = static_cast<unsigned char>(c);
        const bool ok = bracketed ? (std::isxdigit(u) || c == ':' || c == '.')
                                  : (std::isalnum(u) || c == '-' || c == '.' || c == '_');
        if (!ok)
            return false;
    }
    return bracketed ? host.find(':') != std::string::npos : host.front() != '-' && host.front() != '.';
}

std::optional<std::uint16_t> parsePort(const std::string& text)
{
    // At most five digits keep the value at 99999 or below, so the sum cannot overflow. The test
    // for a leading zero turns away "0" as well as "04001".
    if (text.empty() || text.size() > 5 || text.front() == '0')
        return std::nullopt;
    unsigned long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    if (value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace

bool isNetworkPortName(const std::string& name)
{
    return startsWithNoCase(name, kTcpScheme) || startsWithNoCase(name, kRfc2217Scheme);
}

std::optional<NetworkAddress> parseNetworkAddress(const std::string& name)
{
    NetworkAddress address;
    std::string rest;
    if (startsWithNoCase(name, kTcpScheme)) {
        address.protocol = NetworkProtocol::RawTcp;
        rest = name.substr(std::string(kTcpScheme).size());
    } else if (startsWithNoCase(name, kRfc2217Scheme)) {
        address.protocol = NetworkProtocol::Rfc2217;
        rest = name.substr(std::string(kRfc2217Scheme).size());
    } else {
        return std::nullopt;
    }
    std::string portText;
    bool bracketed = false;
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        // In "[::1]:4001" the bracket closes at 4 and the colon is at 5: the host is "::1", the
        // port text starts at 6. An empty port text is left to parsePort() to refuse.
        if (close == std::string::npos || close + 1 >= rest.size() || rest[close + 1] != ':')
            return std::nullopt;
        address.host = rest.substr(1, close - 1);
        portText = rest.substr(close + 2);
        bracketed = true;
    } else {
        const std::size_t colon = rest.find(':');
        // A second colon means an IPv6 address without brackets, where the end of the host could
        // not be told.
        if (colon == std::string::npos || rest.find(':', colon + 1) != std::string::npos)
            return std::nullopt;
        address.host = rest.substr(0, colon);
        portText = rest.substr(colon + 1);
    }
    if (!validHost(address.host, bracketed))
        return std::nullopt;
    const std::optional<std::uint16_t> port = parsePort(portText);
    if (!port)
        return std::nullopt;
    address.port = *port;
    return address;
}

} // namespace vordex
