#pragma once
// The network port names: "tcp://HOST:PORT" (a raw TCP connection to a
// device server) and "rfc2217://HOST:PORT" (Telnet with the COM port option,
// which carries the line settings as well). HOST is a name, an IPv4 address
// or an IPv6 address in brackets ("[::1]:4001"); PORT is 1 to 65535. The
// scheme's letter case is ignored.

#include <cstdint>
#include <optional>
#include <string>

namespace vordex {

enum class NetworkProtocol : std::uint8_t { RawTcp, Rfc2217 };

struct NetworkAddress {
    NetworkProtocol protocol = NetworkProtocol::RawTcp;
    std::string host;  // without the brackets of an IPv6 address
    std::uint16_t port = 0;

    bool operator==(const NetworkAddress&) const = default;
};

// The name begins with "tcp://" or "rfc2217://": it names a network port,
// well formed or not.
bool isNetworkPortName(const std::string& name);

// The address of a network port name; nullopt when it is no such name or
// not well formed.
std::optional<NetworkAddress> parseNetworkAddress(const std::string& name);

} // namespace vordex
