#pragma once
// The port setup dialog's choices as one value: a flag per radio button and
// the selected end character, so the dialog can tell whether what it shows
// was saved or applied. Also the translations between those choices and the
// port object's name, device-control string and end character.

#include "core/textio/PortValues.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vordex {

// Flag positions, in the order the choices have always been stored.
enum BoolArFlag : std::uint8_t {
    rbCOM1, rbCOM2, rbCOM3, rbCOM4,
    rb1200, rb2400, rb4800, rb9600, rb14400, rb19200, rb28800, rb38400, rb57600, rb115200,
    rbNone, rbEven, rbOdd,
    rb5bit, rb6bit, rb7bit, rb8bit,
    rb1Stop, rb2Stop,
    rbFlowNone, rbFlowXOnOff, rbFlowHandShake,
    rbCOM5, rbCOM6, rbCOM7, rbCOM8, rbCOM9, rbCOM10, rbCOM11, rbCOM12,
    kBoolArFlags
};

struct BoolAr {
    std::array<bool, kBoolArFlags> b{};
    std::uint8_t VK = 0;  // index of the end character's entry (= its code)
};

bool BoolEgyezik(const BoolAr& a, const BoolAr& c);

// Checks one radio button and unchecks the others of its group.
void checkButton(BoolAr& choices, BoolArFlag flag);

// The flag of the port button for COM<number> (1 to 12).
BoolArFlag comFlag(int number);

// The dialog's defaults: COM1, 9600 bps, even parity, 7 data bits, 2 stop
// bits, no flow control, end character 20.
void AlapBeallitas(BoolAr& choices);

// The port object's values into the buttons. A value the buttons cannot show
// leaves its group as it was.
void PortNevMutatasa(BoolAr& choices, std::string_view PortNev);
void InitMutatasa(BoolAr& choices, std::string_view PortInit);

// The buttons into the port object's values; the last button of a group
// stands for anything not checked before it.
PortValues PortAdatokAtvetele(const BoolAr& choices);

} // namespace vordex
