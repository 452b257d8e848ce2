#pragma once
// The Telnet side of an RFC 2217 connection, free of any I/O: the data
// escaped for the wire (byte 255 doubled) and taken back from it, the
// option negotiation answered, and the COM-PORT-OPTION commands built and
// their answers collected. The client asks for BINARY both ways and offers
// COM-PORT-OPTION; it takes SUPPRESS-GO-AHEAD and declines every other
// option. A server asking for the client's signature gets "Vordex".

#include <cstdint>
#include <deque>
#include <vector>

namespace vordex {

namespace telnet {
inline constexpr std::uint8_t kIac = 255;
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kSe = 240;
inline constexpr std::uint8_t kBinary = 0;
inline constexpr std::uint8_t kSuppressGoAhead = 3;
inline constexpr std::uint8_t kComPort = 44;
} // namespace telnet

// The COM-PORT-OPTION commands of the client; the server answers each with
// the code plus 100.
enum class ComPortCommand : std::uint8_t {
    Signature = 0,
    SetBaudRate = 1,
    SetDataSize = 2,
    SetParity = 3,
    SetStopSize = 4,
    SetControl = 5,
    NotifyLineState = 6,
    NotifyModemState = 7,
    FlowControlSuspend = 8,
    FlowControlResume = 9,
    PurgeData = 12,
};
inline constexpr std::uint8_t kComPortAnswer = 100;

// One answer of the server to a command of the client.
struct ComPortAnswer {
    ComPortCommand command;
    std::vector<std::uint8_t> value;
};

class TelnetComPort {
public:
    // What the client says first: WILL COM-PORT-OPTION, WILL and DO BINARY.
    std::vector<std::uint8_t> greeting();

    // Appends `size` data bytes to `wire`, each 255 doubled.
    static void escape(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& wire);
    // The subnegotiation of a command with its value (255 doubled there too).
    static std::vector<std::uint8_t> command(ComPortCommand command, const std::vector<std::uint8_t>& value);

    // Takes `size` bytes from the wire: the data among them go to `data`,
    // what the negotiation answers to `reply`. A sequence cut between two
    // calls is continued in the next.
    void receive(const std::uint8_t* wire, std::size_t size, std::vector<std::uint8_t>& data,
                 std::vector<std::uint8_t>& reply);

    // The server agreed to COM-PORT-OPTION (DO), or refused it (DONT).
    bool comPortAccepted() const { return comPortAccepted_; }
    bool comPortRefused() const { return comPortRefused_; }
    // The server asked to stop the output (FLOWCONTROL-SUSPEND) and has not
    // resumed it yet.
    bool suspended() const { return suspended_; }
    // The answers in their order of arrival; taken by the caller.
    std::deque<ComPortAnswer>& answers() { return answers_; }

private:
    enum class State : std::uint8_t { Data, Iac, Option, Sub, SubIac };

    void negotiate(std::uint8_t verb, std::uint8_t option, std::vector<std::uint8_t>& reply);
    void subnegotiation(std::vector<std::uint8_t>& reply);

    State state_ = State::Data;
    std::uint8_t verb_ = 0;
    std::vector<std::uint8_t> sub_;
    // What this side said of each option it cares for (to answer only a
    // change, never in a loop).
    bool willComPort_ = false;
    bool willBinary_ = false;
    bool doBinary_ = false;
    bool willSga_ = false;
    bool doSga_ = false;
    bool comPortAccepted_ = false;
    bool comPortRefused_ = false;
    bool suspended_ = false;
    std::deque<ComPortAnswer> answers_;
};

} // namespace vordex
