/*
 * Translates between the radio-button flags and the port object's text values. Buttons that
 * exclude each other form a group, listed in one table per group, and checkButton uses these
 * tables to keep a single flag set in a group. Reading a port name or init string goes through
 * checkButton, while the way back finds the first checked position in a group and uses it as an
 * index into the matching texts. The order of the tables is therefore part of the translation.
 */
#include "core/serial/BoolAr.h"

#include "core/textio/Szetvalaszt.h"

#include <algorithm>
#include <span>
#include <string>

namespace vordex {
namespace {

// COM5 to COM12 do not follow COM4 in the enumeration, so the ports are listed by number here:
// position 0 is COM1, position 11 is COM12.
constexpr std::array kComFlags{rbCOM1, rbCOM2, rbCOM3, rbCOM4, rbCOM5, rbCOM6,
                               rbCOM7, rbCOM8, rbCOM9, rbCOM10, rbCOM11, rbCOM12};
constexpr std::array kBaudFlags{rb1200, rb2400, rb4800, rb9600, rb14400, rb19200, rb28800, rb38400, rb57600, rb115200};
// Runs parallel to kBaudFlags: the same position must mean the same rate in both.
constexpr std::array kBaudTexts{"1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "57600", "115200"};
constexpr std::array kParityFlags{rbNone, rbEven, rbOdd};
constexpr std::array kDataFlags{rb5bit, rb6bit, rb7bit, rb8bit};
constexpr std::array kStopFlags{rb1Stop, rb2Stop};
constexpr std::array kFlowFlags{rbFlowNone, rbFlowXOnOff, rbFlowHandShake};

// The group a flag belongs to: the flags that exclude each other.
std::span<const BoolArFlag> groupOf(BoolArFlag flag)
{
    for (std::span<const BoolArFlag> group :
         {std::span<const BoolArFlag>(kComFlags), std::span<const BoolArFlag>(kBaudFlags),
          std::span<const BoolArFlag>(kParityFlags), std::span<const BoolArFlag>(kDataFlags),
          std::span<const BoolArFlag>(kStopFlags), std::span<const BoolArFlag>(kFlowFlags)}) {
        if (std::find(group.begin(), group.end(), flag) != group.end())
            return group;
    }
    return {};
}

// The position of the first checked flag of the group, or its size.
std::size_t checkedIn(const BoolAr& choices, std::span<const BoolArFlag> group)
{
    // A result equal to the group's size means nothing is checked; callers must limit it before
    // using it as an index.
    std::size_t i = 0;
    while (i < group.size() && !choices.b[group[i]])
        ++i;
    return i;
}

// Takes the next field off `rest`.
std::string nextField(std::string& rest)
{
    std::string field = std::move(rest);
    Szetvalaszt(field, rest);
    return field;
}

} // namespace

bool BoolEgyezik(const BoolAr& a, const BoolAr& c) { return a.b == c.b && a.VK == c.VK; }

void checkButton(BoolAr& choices, BoolArFlag flag)
{
    for (BoolArFlag other : groupOf(flag))
        choices.b[other] = false;
    choices.b[flag] = true;
}

// The number must lie within 1 to 12, as in PortNevMutatasa's loop, because it is not checked
// before the table is indexed.
BoolArFlag comFlag(int number) { return kComFlags[static_cast<std::size_t>(number - 1)]; }

void AlapBeallitas(BoolAr& choices)
{
    for (BoolArFlag flag : {rbCOM1, rb9600, rbEven, rb7bit, rb2Stop, rbFlowNone})
        checkButton(choices, flag);
    choices.VK = 20;
}

void PortNevMutatasa(BoolAr& choices, std::string_view PortNev)
{
    // The comparison is exact, so "com1" or "COM01" matches no button.
    for (int n = 1; n <= 12; ++n) {
        if (PortNev == "COM" + std::to_string(n))
            checkButton(choices, comFlag(n));
    }
}

void InitMutatasa(BoolAr& choices, std::string_view PortInit)
{
    std::string rest(PortInit);
    const std::string baud = nextField(rest);
    for (std::size_t i = 0; i < kBaudTexts.size(); ++i) {
        if (baud == kBaudTexts[i])
            checkButton(choices, kBaudFlags[i]);
    }
    const std::string parity = nextField(rest);
    if (parity == "n")
        checkButton(choices, rbNone);
    else if (parity == "e")
        checkButton(choices, rbEven);
    else if (parity == "o")
        checkButton(choices, rbOdd);
    const std::string data = nextField(rest);
    for (std::size_t i = 0; i < kDataFlags.size(); ++i) {
        // Position i stands for 5 + i data bits: "7" matches at i = 2, which is rb7bit.
        if (data == std::to_string(5 + i))
            checkButton(choices, kDataFlags[i]);
    }
    const std::string stop = nextField(rest);
    if (stop == "1")
        checkButton(choices, rb1Stop);
    else if (stop == "2")
        checkButton(choices, rb2Stop);
    // What remains after four fields is the flow letter, and nothing left means no flow control.
    if (rest.empty())
        checkButton(choices, rbFlowNone);
    else if (rest == "x")
        checkButton(choices, rbFlowXOnOff);
    else if (rest == "p")
        checkButton(choices, rbFlowHandShake);
}

PortValues PortAdatokAtvetele(const BoolAr& choices)
{
    PortValues values;
    // With no port checked, checkedIn gives 12; the limit of 11 turns that into COM12 instead of
    // an index past the group.
    values.PortNev = "COM" + std::to_string(std::min<std::size_t>(checkedIn(choices, kComFlags), 11) + 1);
    values.PortInit = kBaudTexts[std::min<std::size_t>(checkedIn(choices, kBaudFlags), 9)];
    values.PortInit += std::array{",n", ",e", ",o"}[std::min<std::size_t>(checkedIn(choices, kParityFlags), 2)];
    values.PortInit += std::array{",5", ",6", ",7", ",8"}[std::min<std::size_t>(checkedIn(choices, kDataFlags), 3)];
    // With the defaults the string grows from "9600" to "9600,e", "9600,e,7" and here
    // "9600,e,7,2"; no flow control adds nothing more.
    values.PortInit += choices.b[rb1Stop] ? ",1" : ",2";
    if (choices.b[rbFlowXOnOff])
        values.PortInit += ",x";
    else if (choices.b[rbFlowHandShake])
        values.PortInit += ",p";
    values.VegeKarakter = choices.VK;
    return values;
}

} // namespace vordex
