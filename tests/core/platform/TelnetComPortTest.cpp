/*
 * Checks the telnet layer between a serial data stream and its wire form: escaping outgoing data,
 * taking incoming bytes apart, and building port commands. Incoming bytes go through receive(),
 * which appends plain data to one buffer and the bytes to send back to another, and keeps
 * negotiation results, collected answers and the suspend state in the object. That state lives
 * across calls, so greeting() comes before the server's replies are fed in.
 */
#include "core/platform/TelnetComPort.h"

#include <gtest/gtest.h>

using namespace vordex;
using namespace vordex::telnet;
using Bytes = std::vector<std::uint8_t>;

TEST(TelnetComPort, DoublesByte255BothWays)
{
    const Bytes data{1, 255, 255, 2, 255};
    Bytes wire;
    TelnetComPort::escape(data.data(), data.size(), wire);
    // Five bytes become eight: each of the three 255s is doubled, the 1 and the 2 pass unchanged.
    EXPECT_EQ(wire, (Bytes{1, 255, 255, 255, 255, 2, 255, 255}));
    // Taken back in pieces cut anywhere, the data is what it was.
    for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
        // A new parser for each cut. With cut = 2 the first piece ends between the two halves of a
        // doubled 255, so the parser has to remember the first half until the next call. The cuts
        // at 0 and at the full size feed one empty piece.
        TelnetComPort telnet;
        Bytes back, reply;
        telnet.receive(wire.data(), cut, back, reply);
        telnet.receive(wire.data() + cut, wire.size() - cut, back, reply);
        EXPECT_EQ(back, data) << cut;
        EXPECT_TRUE(reply.empty());
    }
}

TEST(TelnetComPort, AnswersTheNegotiationOnceAndCollectsAnswers)
{
    TelnetComPort telnet;
    EXPECT_EQ(telnet.greeting(), (Bytes{kIac, kWill, kComPort, kIac, kWill, kBinary, kIac, kDo, kBinary}));
    // What a server says first: SGA and ECHO offered, BINARY and COM-PORT agreed.
    const Bytes server{kIac, kWill, kSuppressGoAhead, kIac, kDo, kSuppressGoAhead, kIac, kWill, 1,
                       kIac, kDo, kBinary, kIac, kWill, kBinary, kIac, kDo, kComPort, 'A',
                       kIac, kSb, kComPort, 101, 0, 0, 0x25, 0x80, kIac, kSe,
                       kIac, kSb, kComPort, 107, 0x30, kIac, kSe,  // a modem state: nothing to keep
                       kIac, kSb, kComPort, 103, 3, kIac, kSe, 'B'};
    Bytes data, reply;
    telnet.receive(server.data(), server.size(), data, reply);
    EXPECT_EQ(data, (Bytes{'A', 'B'}));
    // Only what the greeting did not already settle gets a reply: both go-ahead offers are agreed
    // to and option 1 is declined. BINARY and COM-PORT answer the greeting, and replying to them
    // again could set off an endless exchange.
    EXPECT_EQ(reply, (Bytes{kIac, kDo, kSuppressGoAhead, kIac, kWill, kSuppressGoAhead, kIac, kDont, 1}));
    EXPECT_TRUE(telnet.comPortAccepted());
    ASSERT_EQ(telnet.answers().size(), 2u);
    EXPECT_EQ(telnet.answers()[0].command, ComPortCommand::SetBaudRate);
    // The server's codes lie 100 above the client's, so 101 answers command 1. The value is four
    // bytes, high byte first: 0x2580 is 9600.
    EXPECT_EQ(telnet.answers()[0].value, (Bytes{0, 0, 0x25, 0x80}));
    EXPECT_EQ(telnet.answers()[1].command, ComPortCommand::SetParity);
    EXPECT_EQ(telnet.answers()[1].value, (Bytes{3}));

    // The server holds the output and frees it again.
    const Bytes suspend{kIac, kSb, kComPort, 108, kIac, kSe};
    const Bytes resume{kIac, kSb, kComPort, 109, kIac, kSe};
    telnet.receive(suspend.data(), suspend.size(), data, reply);
    EXPECT_TRUE(telnet.suspended());
    telnet.receive(resume.data(), resume.size(), data, reply);
    EXPECT_FALSE(telnet.suspended());

    // Asked for the client's signature, it gives its own; the server's is
    // only taken in.
    const Bytes signatures{kIac, kSb, kComPort, 100, kIac, kSe, kIac, kSb, kComPort, 100, 'b', 'o', 'x', kIac, kSe};
    // receive() appends, so the negotiation replies from above would otherwise still stand in
    // front.
    reply.clear();
    telnet.receive(signatures.data(), signatures.size(), data, reply);
    // One reply for two messages: the empty signature is a request, the one holding "box" is not.
    EXPECT_EQ(reply, (Bytes{kIac, kSb, kComPort, 0, 'V', 'o', 'r', 'd', 'e', 'x', kIac, kSe}));

    const Bytes refused{kIac, kDont, kComPort};
    TelnetComPort other;
    other.greeting();
    other.receive(refused.data(), refused.size(), data, reply);
    EXPECT_TRUE(other.comPortRefused());
}

TEST(TelnetComPort, CommandsCarryTheirValueEscaped)
{
    EXPECT_EQ(TelnetComPort::command(ComPortCommand::SetBaudRate, {0, 0, 0x4b, 0x00}),
              (Bytes{kIac, kSb, kComPort, 1, 0, 0, 0x4b, 0x00, kIac, kSe}));
    // A 0xff inside the value is doubled, or the receiver would take it as the start of a telnet
    // command. The four value bytes take five on the wire.
    EXPECT_EQ(TelnetComPort::command(ComPortCommand::SetBaudRate, {0, 0, 0xff, 0x00}),
              (Bytes{kIac, kSb, kComPort, 1, 0, 0, 0xff, 0xff, 0x00, kIac, kSe}));
    EXPECT_EQ(TelnetComPort::command(ComPortCommand::PurgeData, {3}), (Bytes{kIac, kSb, kComPort, 12, 3, kIac, kSe}));
}
