/*
 * Separates serial data from Telnet control bytes with a state machine that takes one byte at a
 * time. receive() passes plain bytes on, hands each option request to negotiate() and each
 * finished subnegotiation to subnegotiation(); whatever these answer is appended to the caller's
 * reply buffer, which the caller has to send. The parser's position, the pending verb and the
 * partial subnegotiation are members, so the input may be split anywhere. greeting() also records
 * what it offers, and should therefore be sent when called.
 */
#include "core/platform/TelnetComPort.h"

namespace vordex {

using namespace telnet;

namespace {

// A subnegotiation longer than any of the option's is cut there; answers
// nobody takes are kept only this many.
constexpr std::size_t kMostSub = 64;
// Both limits bound the memory a server can make this side use, however much it sends.
constexpr std::size_t kMostAnswers = 32;

} // namespace

std::vector<std::uint8_t> TelnetComPort::greeting()
{
    // Marked as said already, so that the server's agreement is not answered again: its DO for
    // COM-PORT-OPTION finds willComPort_ true and draws no second WILL.
    willComPort_ = willBinary_ = doBinary_ = true;
    return {kIac, kWill, kComPort, kIac, kWill, kBinary, kIac, kDo, kBinary};
}

void TelnetComPort::escape(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& wire)
{
    for (std::size_t i = 0; i < size; ++i) {
        wire.push_back(data[i]);
        if (data[i] == kIac)
            wire.push_back(kIac);
    }
}

std::vector<std::uint8_t> TelnetComPort::command(ComPortCommand command, const std::vector<std::uint8_t>& value)
{
    // Only the value is escaped; the framing bytes must stay single. SetControl with the value 255
    // becomes 255 250 44 5 255 255 255 240, where the doubled 255 is the value and the last two
    // bytes end the command.
    std::vector<std::uint8_t> wire{kIac, kSb, kComPort, static_cast<std::uint8_t>(command)};
    escape(value.data(), value.size(), wire);
    wire.push_back(kIac);
    wire.push_back(kSe);
    return wire;
}

void TelnetComPort::receive(const std::uint8_t* wire, std::size_t size, std::vector<std::uint8_t>& data,
                            std::vector<std::uint8_t>& reply)
{
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = wire[i];
        switch (state_) {
        case State::Data:
            if (b == kIac)
                state_ = State::Iac;
            else
                data.push_back(b);
            break;
        case State::Iac:
            // The reverse of escape(): 255 255 on the wire gives a single 255 in the data.
            if (b == kIac) {
                data.push_back(kIac);
                state_ = State::Data;
            } else if (b == kWill || b == kWont || b == kDo || b == kDont) {
                verb_ = b;
                state_ = State::Option;
            } else if (b == kSb) {
                sub_.clear();
                state_ = State::Sub;
            } else {
                state_ = State::Data;  // NOP, GA, a break and the like: nothing to do
            }
            break;
        case State::Option:
            negotiate(verb_, b, reply);
            state_ = State::Data;
            break;
        case State::Sub:
            // Bytes beyond the limit are dropped, but the state is kept until IAC SE, so the rest
            // of an overlong subnegotiation does not leak into the data.
            if (b == kIac)
                state_ = State::SubIac;
            else if (sub_.size() < kMostSub)
                sub_.push_back(b);
            break;
        case State::SubIac:
            if (b == kSe) {
                subnegotiation(reply);
                state_ = State::Data;
            } else {
                if (sub_.size() < kMostSub)
                    sub_.push_back(b);  // 255 doubled, or a stray byte kept as it came
                state_ = State::Sub;
            }
            break;
        }
    }
}

void TelnetComPort::negotiate(std::uint8_t verb, std::uint8_t option, std::vector<std::uint8_t>& reply)
{
    const auto say = [&reply, option](std::uint8_t answer) {
        reply.insert(reply.end(), {kIac, answer, option});
    };
    // Our side of an option: WILL/WONT answers DO/DONT.
    const auto ours = [&](bool& state, bool accept) {
        // Answers only when the state changes. A first DO for an accepted option sets the flag and
        // says WILL; a repeated DO is met with silence, which keeps two sides from confirming each
        // other forever. A DO for a declined option gets WONT each time, and a DONT is answered
        // only if the option was on.
        if (verb == kDo && accept && !state) {
            state = true;
            say(kWill);
        } else if (verb == kDo && !accept) {
            say(kWont);
        } else if (verb == kDont && state) {
            state = false;
            say(kWont);
        }
    };
    // Its side: DO/DONT answers WILL/WONT.
    const auto theirs = [&](bool& state, bool accept) {
        if (verb == kWill && accept && !state) {
            state = true;
            say(kDo);
        } else if (verb == kWill && !accept) {
            say(kDont);
        } else if (verb == kWont && state) {
            state = false;
            say(kDont);
        }
    };
    const bool aboutUs = verb == kDo || verb == kDont;
    // Declined options have no state to keep; this stays false, so a DONT or WONT for them goes
    // unanswered.
    bool unused = false;
    switch (option) {
    case kComPort:
        if (aboutUs) {
            // Set on every DO or DONT, even when no reply is due, so that the two flags show the
            // server's latest word and are never both true.
            comPortAccepted_ = verb == kDo;
            comPortRefused_ = verb == kDont;
            ours(willComPort_, true);
        } else {
            theirs(unused, false);  // a server acting as client: not here
        }
        break;
    case kBinary:
        if (aboutUs)
            ours(willBinary_, true);
        else
            theirs(doBinary_, true);
        break;
    case kSuppressGoAhead:
        if (aboutUs)
            ours(willSga_, true);
        else
            theirs(doSga_, true);
        break;
    default:
        if (aboutUs)
            ours(unused, false);
        else
            theirs(unused, false);
        break;
    }
}

void TelnetComPort::subnegotiation(std::vector<std::uint8_t>& reply)
{
    // Needs the option byte and a server code of 100 or more; the client's own codes, below 100,
    // are ignored.
    if (sub_.size() < 2 || sub_[0] != kComPort || sub_[1] < kComPortAnswer)
        return;
    if (sub_[1] == kComPortAnswer) {
        // SIGNATURE: with no text the server asks for ours; with text it
        // tells its own, which nothing here needs.
        if (sub_.size() == 2) {
            // This calls the member function command(); the local variable of that name further
            // down would hide it if it were declared earlier.
            const std::vector<std::uint8_t> wire = command(ComPortCommand::Signature, {'V', 'o', 'r', 'd', 'e', 'x'});
            reply.insert(reply.end(), wire.begin(), wire.end());
        }
        return;
    }
    // Takes the 100 off again: 44 101 0 0 37 128 is the answer to SetBaudRate, with the value 0 0
    // 37 128, which is 37 * 256 + 128 = 9600.
    const auto command = static_cast<ComPortCommand>(sub_[1] - kComPortAnswer);
    switch (command) {
    case ComPortCommand::FlowControlSuspend: suspended_ = true; return;
    case ComPortCommand::FlowControlResume: suspended_ = false; return;
    case ComPortCommand::NotifyLineState:
    case ComPortCommand::NotifyModemState: return;  // nothing of the line's state matters here
    default: break;
    }
    // The oldest answer makes room, so the newest ones are there when the caller looks.
    if (answers_.size() >= kMostAnswers)
        answers_.pop_front();
    answers_.push_back({command, std::vector<std::uint8_t>(sub_.begin() + 2, sub_.end())});
}

} // namespace vordex
