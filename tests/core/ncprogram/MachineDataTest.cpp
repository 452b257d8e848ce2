/*
 * Checks how machine settings travel between text and values. Single numbers and the six travel
 * limits are parsed strictly, with nothing returned for a text that does not fit, and a whole set
 * is written to an IniFile under its setup's name and read back. Reading falls back to the
 * defaults, so a missing setup and an unreadable value look the same to the caller.
 */
#include "core/ncprogram/MachineChoice.h"
#include "core/ncprogram/MachineData.h"
#include "core/textio/IniFile.h"

#include <gtest/gtest.h>

namespace vordex::nc {
namespace {

TEST(MachineData, SettingsAreReadStrictly)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Blanks around the number and a plus sign are accepted; a decimal comma, an exponent, a unit
    // or a second point is not. The upper bound itself is allowed: 1000000 passes and 1000001
    // fails.
    const Case cases[] = {
        {"5000", 5000}, {" 12.5 ", 12.5}, {"+7", 7}, {"1.5", 1.5}, {"0.5", std::nullopt}, {"1000000", 1e6},
        {"", std::nullopt}, {"12,5", std::nullopt}, {"1e3", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1.2.3", std::nullopt}, {"-5", std::nullopt}, {"1000001", std::nullopt},
        {"5000 mm", std::nullopt}, {".", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseSetting(c.text, kLeastRapidRate, kMostRapidRate), c.value) << c.text;
}

TEST(MachineData, TravelLimitsAreSixNumbersEachMinimumFirst)
{
    const auto limits = parseTravelLimits("-500, 500,-250,250 , -400,0");
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->min, (Vec3{-500, -250, -400}));
    EXPECT_EQ(limits->max, (Vec3{500, 250, 0}));
    EXPECT_EQ(travelLimitsText(*limits), "-500,500,-250,250,-400,0");
    // These fail by count, by order (5 to 1 in the last pair), by a letter, by an empty sixth
    // field after the closing comma, and by an exponent.
    for (const char* bad : {"", "1,2,3,4,5", "1,2,3,4,5,6,7", "0,10,0,10,5,1", "a,1,2,3,4,5", "0,10,0,10,0,", "0,1e6,0,1,0,1"})
        EXPECT_FALSE(parseTravelLimits(bad)) << bad;
}

TEST(MachineData, KeptPerSetupBesideTheMachineKind)
{
    IniFile ini;
    EXPECT_EQ(readMachineData(ini, "Maro"), MachineData{});
    MachineData maro;
    maro.rapidRate = 12000;
    maro.toolChangeSeconds = 7.5;
    maro.limits = TravelLimits{{-400, -200, -300}, {400, 200, 0}};
    writeMachineChoice(ini, "Maro", MachineKind::Mill);
    writeMachineData(ini, "Maro", maro);
    EXPECT_EQ(readMachineData(ini, "Maro"), maro);
    EXPECT_EQ(readMachineData(ini, "Eszterga"), MachineData{});
    EXPECT_NE(ini.text().find("Gep.Maro=mill\r\nGyorsmenet.Maro=12000\r\nSzerszamcsere.Maro=7.5\r\n"
                              "Munkaterulet.Maro=-400,400,-200,200,-300,0"),
              std::string::npos)
        << ini.text();

    // No limits any more: the key goes; a value that cannot be read is the default.
    maro.limits.reset();
    // Writing must delete the key, since an old one left in place would bring the limits back at
    // the next reading.
    writeMachineData(ini, "Maro", maro);
    EXPECT_EQ(ini.text().find("Munkaterulet"), std::string::npos) << ini.text();
    ini.writeString(kBackplotSection, "Gyorsmenet.Maro", "gyors");
    ini.writeString(kBackplotSection, "Szerszamcsere.Maro", "-1");
    EXPECT_EQ(readMachineData(ini, "Maro"), MachineData{});
}

} // namespace
} // namespace vordex::nc
