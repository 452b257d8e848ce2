/*
 * Runs the INI store of port setups, one section for each setup name, against files in a temporary
 * directory. Saving and erasing reach the disk within the call, so several checks open a second
 * RS232Ini on the same path to see what was written, not what the first object remembers. Values
 * that are missing or unusable read as defaults or as no value.
 */
#include "core/serial/RS232Ini.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vordex {
namespace {

TEST(RS232Ini, NamesAreSortedIgnoringLetterCase)
{
    test::TempDir dir;
    RS232Ini ini(dir.write("RS232.ini", "[mazak]\r\n[Fanuc]\r\n[bosch]\r\n[MAZAK]\r\nName=COM9\r\n[Árpád]\r\n[abc]\r\n"));
    // [mazak] and [MAZAK] count as one name, listed in its first spelling. A plain byte order
    // would put "Fanuc" before "abc"; "Árpád" comes after the ASCII names.
    EXPECT_EQ(ini.names(), (std::vector<std::string>{"abc", "bosch", "Fanuc", "mazak", "Árpád"}));
    EXPECT_TRUE(ini.exists("FANUC"));
    EXPECT_FALSE(ini.exists("Okuma"));
}

TEST(RS232Ini, MissingKeysReadAsTheDefaults)
{
    test::TempDir dir;
    RS232Ini ini(dir.write("RS232.ini", "[Empty]\r\n[Wide]\r\nLastChar=300\r\nName=COM4\r\n[Bad]\r\nLastChar=x\r\n"));
    const struct {
        const char* name;
        PortValues expected;
    } cases[] = {
        {"Empty", {"COM1", "1200,n,5,1", 20}},
        {"Wide", {"COM4", "1200,n,5,1", 44}},  // the low byte of 300
        {"Bad", {"COM1", "1200,n,5,1", 20}},
        {"Absent", {"COM1", "1200,n,5,1", 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.load(c.name), c.expected) << c.name;
}

TEST(RS232Ini, IdleMsIsTheSetupsOwnAndSurvivesASave)
{
    test::TempDir dir;
    const auto file = dir.write("RS232.ini", "[Net]\r\nName=COM3\r\nIdleMs=1500\r\n[Bad]\r\nIdleMs=1s\r\n"
                                             "[Zero]\r\nIdleMs=0\r\n[Huge]\r\nIdleMs=9999999\r\n[Plain]\r\n");
    RS232Ini ini(file);
    EXPECT_EQ(ini.idleMs("Net"), 1500u);
    EXPECT_EQ(ini.idleMs("NET"), 1500u);
    // Text after the digits, zero and a too large number all read as not set, just like a missing
    // key or section.
    for (const char* none : {"Bad", "Zero", "Huge", "Plain", "Absent"})
        EXPECT_EQ(ini.idleMs(none), std::nullopt) << none;
    // The saved values carry no idle time, so the save must leave the section's IdleMs key as it
    // was.
    ASSERT_TRUE(ini.save("Net", {"COM4", "9600,e,7,2", 20}));
    EXPECT_EQ(RS232Ini(file).idleMs("Net"), 1500u);
    EXPECT_EQ(RS232Ini(file).load("Net"), (PortValues{"COM4", "9600,e,7,2", 20}));
}

TEST(RS232Ini, SavesAndErasesAtOnce)
{
    test::TempDir dir;
    const auto file = dir.path() / "RS232.ini";
    RS232Ini ini(file);
    ASSERT_TRUE(ini.save("Mazak", {"COM3", "9600,e,7,2,x", 37}));
    ASSERT_TRUE(ini.save("Fanuc", {"COM1", "4800,n,8,1", 10}));
    // One empty line separates the sections, with none after the last.
    EXPECT_EQ(dir.read("RS232.ini"),
              "[Mazak]\r\nName=COM3\r\nInit=9600,e,7,2,x\r\nLastChar=37\r\n\r\n"
              "[Fanuc]\r\nName=COM1\r\nInit=4800,n,8,1\r\nLastChar=10\r\n");
    ASSERT_TRUE(ini.erase("MAZAK"));
    EXPECT_EQ(RS232Ini(file).names(), std::vector<std::string>{"Fanuc"});
    EXPECT_EQ(RS232Ini(file).load("Fanuc"), (PortValues{"COM1", "4800,n,8,1", 10}));
}

TEST(RS232Ini, AFileLeftAloneIsNeverWritten)
{
    test::TempDir dir;
    const std::string original = "[Mazak]\r\nName=COM3\r\n";
    const auto file = dir.write("RS232.ini", original);
    RS232Ini ini(file, false);
    EXPECT_FALSE(ini.save("Fanuc", {"COM1", "4800,n,8,1", 10}));
    EXPECT_FALSE(ini.erase("Mazak"));
    EXPECT_NE(ini.error().find("nem íródik felül"), std::string::npos) << ini.error();
    EXPECT_EQ(dir.read("RS232.ini"), original);

    // One that cannot be read is not replaced either.
    std::filesystem::create_directory(dir.path() / "Folder.ini");
    // A folder under the file's name makes the read fail: the list is empty, yet a save must be
    // refused, not treated as a new file.
    RS232Ini folder(dir.path() / "Folder.ini");
    EXPECT_TRUE(folder.names().empty());
    EXPECT_FALSE(folder.save("Fanuc", {"COM1", "4800,n,8,1", 10}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Folder.ini"));
}

} // namespace
} // namespace vordex
