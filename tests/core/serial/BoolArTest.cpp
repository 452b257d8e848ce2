/*
 * Tests the record behind the port buttons: an array of flags split into groups, plus the end
 * character byte VK. checkButton keeps one choice per group, InitMutatasa and PortNevMutatasa set
 * choices from text, and PortAdatokAtvetele turns choices back into a name, an init text and an
 * end character. Cases start from defaults(), except for one record with nothing checked, so a
 * group that a call leaves alone still shows its default. checkedNames() joins the set flags into
 * one string, which lets a single comparison cover the whole array.
 */
#include "core/serial/BoolAr.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vordex {
namespace {

BoolAr defaults()
{
    BoolAr choices;
    AlapBeallitas(choices);
    return choices;
}

// The words come in flag order, not in click order: COM7 is printed after HandShake because its
// flag is 28.
std::string checkedNames(const BoolAr& choices)
{
    // Indexed by flag, so the order must follow the enum. A list that is too short would still
    // compile, leaving null pointers at its end.
    static const char* const names[kBoolArFlags] = {
        "COM1", "COM2", "COM3", "COM4", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400",
        "57600", "115200", "None", "Even", "Odd", "5bit", "6bit", "7bit", "8bit", "1Stop", "2Stop",
        "FlowNone", "XOnOff", "HandShake", "COM5", "COM6", "COM7", "COM8", "COM9", "COM10", "COM11", "COM12"};
    std::string text;
    for (int i = 0; i < kBoolArFlags; ++i) {
        if (choices.b[static_cast<std::size_t>(i)])
            text += std::string(text.empty() ? "" : " ") + names[i];
    }
    return text;
}

// Ports take 0-3 and 26-33, speeds 4-13, parity 14-16, data bits 17-20, stop bits 21-22 and flow
// control 23-25.
TEST(BoolAr, FlagsKeepTheirStoredOrder)
{
    EXPECT_EQ(rbCOM4, 3);
    EXPECT_EQ(rb1200, 4);
    EXPECT_EQ(rb115200, 13);
    EXPECT_EQ(rbNone, 14);
    EXPECT_EQ(rb5bit, 17);
    EXPECT_EQ(rb1Stop, 21);
    EXPECT_EQ(rbFlowNone, 23);
    EXPECT_EQ(rbCOM5, 26);
    EXPECT_EQ(rbCOM12, 33);
    EXPECT_EQ(kBoolArFlags, 34);
}

TEST(BoolAr, EqualOnlyWhenEveryFlagAndTheEndCharacterAre)
{
    const BoolAr a = defaults();
    BoolAr c = a;
    EXPECT_TRUE(BoolEgyezik(a, c));
    c.VK = 21;
    EXPECT_FALSE(BoolEgyezik(a, c));
    // Back to an exact copy, so that the next difference comes from the flags alone.
    c = a;
    checkButton(c, rbCOM12);
    EXPECT_FALSE(BoolEgyezik(a, c));
}

TEST(BoolAr, CheckingAButtonUnchecksOnlyItsGroup)
{
    BoolAr choices = defaults();
    EXPECT_EQ(checkedNames(choices), "COM1 9600 Even 7bit 2Stop FlowNone");
    EXPECT_EQ(choices.VK, 20);
    // The port buttons are one group though they lie in two runs of flags.
    checkButton(choices, rbCOM7);
    checkButton(choices, rb115200);
    checkButton(choices, rbFlowHandShake);
    EXPECT_EQ(checkedNames(choices), "115200 Even 7bit 2Stop HandShake COM7");
    // Going back from the second run of ports to the first has to clear flag 28 while setting flag
    // 1.
    checkButton(choices, rbCOM2);
    EXPECT_EQ(checkedNames(choices), "COM2 115200 Even 7bit 2Stop HandShake");
}

TEST(BoolAr, InitMutatasaShowsEachFieldItCanAndKeepsTheRest)
{
    struct Case {
        const char* init;
        const char* checked;  // starting from the defaults: COM1 9600 Even 7bit 2Stop FlowNone
    };
    const Case cases[] = {
        {"1200,n,5,1", "COM1 1200 None 5bit 1Stop FlowNone"},
        {"115200,o,8,1,x", "COM1 115200 Odd 8bit 1Stop XOnOff"},
        {"4800,n,6,2,p", "COM1 4800 None 6bit 2Stop HandShake"},
        {" 2400 , n , 8 , 1 ", "COM1 2400 None 8bit 1Stop FlowNone"},  // the split trims each field
        {"19200,E,8,1", "COM1 19200 Even 8bit 1Stop FlowNone"},         // upper case: parity kept
        {"9601,x,9,3", "COM1 9600 Even 7bit 2Stop FlowNone"},           // no field shown
        {"1200,n,5,1,X", "COM1 1200 None 5bit 1Stop FlowNone"},         // flow kept (was None)
        {"1200,n,5,1,r", "COM1 1200 None 5bit 1Stop FlowNone"},
        {"1200,n,5,1,x,p", "COM1 1200 None 5bit 1Stop FlowNone"},
        {"", "COM1 9600 Even 7bit 2Stop FlowNone"},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each case, so a kept field shows its default and not what the
        // previous case set.
        BoolAr choices = defaults();
        InitMutatasa(choices, c.init);
        EXPECT_EQ(checkedNames(choices), c.checked) << c.init;
    }
    // A fifth field other than x or p keeps whatever flow control was shown.
    BoolAr choices = defaults();
    // The default is FlowNone, where keeping the flow and resetting it would look the same; XOnOff
    // tells them apart.
    checkButton(choices, rbFlowXOnOff);
    InitMutatasa(choices, "1200,n,5,1,X");
    EXPECT_TRUE(choices.b[rbFlowXOnOff]);
    InitMutatasa(choices, "1200,n,5,1,y");
    EXPECT_TRUE(choices.b[rbFlowXOnOff]);
}

TEST(BoolAr, PortNevMutatasaTakesOnlyTheTwelveNamesExactly)
{
    // A refused name shows as COM1 because the defaults already have it checked.
    const struct {
        const char* name;
        BoolArFlag checked;
    } cases[] = {{"COM3", rbCOM3}, {"COM12", rbCOM12}, {"COM5", rbCOM5},  {"com5", rbCOM1},
                 {"COM13", rbCOM1}, {"COM 2", rbCOM1}, {"/dev/ttyUSB0", rbCOM1}, {"", rbCOM1}};
    for (const auto& c : cases) {
        BoolAr choices = defaults();
        PortNevMutatasa(choices, c.name);
        EXPECT_TRUE(choices.b[c.checked]) << c.name;
    }
}

TEST(BoolAr, PortAdatokAtveteleBuildsNameInitAndEndCharacter)
{
    // Groups not named in the list keep their defaults: the COM12 case gives no stop bits and
    // therefore expects 2.
    auto with = [](std::initializer_list<BoolArFlag> flags, int vk) {
        BoolAr choices = defaults();
        for (BoolArFlag flag : flags)
            checkButton(choices, flag);
        choices.VK = static_cast<std::uint8_t>(vk);
        return choices;
    };
    const struct {
        BoolAr choices;
        PortValues expected;
    } cases[] = {
        {defaults(), {"COM1", "9600,e,7,2", 20}},
        {with({rbCOM11, rb57600, rbNone, rb8bit, rb1Stop, rbFlowXOnOff}, 10), {"COM11", "57600,n,8,1,x", 10}},
        {with({rbCOM12, rb115200, rbOdd, rb5bit, rbFlowHandShake}, 37), {"COM12", "115200,o,5,2,p", 37}},
        {with({rbCOM5, rb14400, rb6bit}, 255), {"COM5", "14400,e,6,2", 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortAdatokAtvetele(c.choices), c.expected) << c.expected.PortInit;

    // Nothing checked in a group: its last choice.
    BoolAr none;
    // Flow control differs from the other groups: with none of its flags set, no fifth field is
    // written.
    EXPECT_EQ(PortAdatokAtvetele(none), (PortValues{"COM12", "115200,o,8,2", 0}));
}

} // namespace
} // namespace vordex
