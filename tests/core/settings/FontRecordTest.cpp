/*
 * Checks the fixed 84-byte font record, first in memory and then as a file. Encoding and decoding
 * must be exact inverses, and input that is too short gives no font at all.
 */
#include "tests/support/TempDir.h"
#include "core/settings/FontRecord.h"

#include <gtest/gtest.h>

using namespace vordex;
using vordex::test::TempDir;

TEST(FontRecord, BytesOfTheRecord)
{
    FontRecord f;
    f.height = -13;
    f.faceName = "Courier Ő";
    f.size = 10;
    f.style = FontRecord::Bold | FontRecord::StrikeOut;
    f.color = 0x00FF0080;
    auto r = f.encode();
    // -13 is stored low byte first in two's complement; 9 is the name's length in one-byte
    // characters, with Ő as 0xD5 in Windows-1250.
    const std::uint8_t expectedHead[] = {0xF3, 0xFF, 0xFF, 0xFF, 9, 'C', 'o', 'u', 'r', 'i', 'e', 'r', ' ', 0xD5};
    EXPECT_TRUE(std::equal(std::begin(expectedHead), std::end(expectedHead), r.begin()));
    // The head takes 4 + 1 + 9 = 14 bytes, and the rest up to the size field at 72 must be zero.
    for (std::size_t i = 14; i < 72; ++i)
        EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ((std::vector<std::uint8_t>(r.begin() + 72, r.end())),
              (std::vector<std::uint8_t>{10, 0, 0, 0, 9, 0, 0, 0, 0x80, 0x00, 0xFF, 0x00}));
    auto back = FontRecord::decode(r.data(), r.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, f);
}

TEST(FontRecord, LongFaceNameIsCutTo64)
{
    FontRecord f;
    f.faceName = std::string(70, 'F');
    auto r = f.encode();
    EXPECT_EQ(r[4], 64);
    EXPECT_EQ(FontRecord::decode(r.data(), r.size())->faceName, std::string(64, 'F'));
}

TEST(FontRecord, FileRoundTripAndShortFiles)
{
    TempDir dir;
    FontRecord f;
    f.faceName = "Liberation Mono";
    f.height = 16;
    ASSERT_TRUE(writeLastFont(dir.path() / "LastFont.vdi", f));
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "LastFont.vdi"), 84u);
    EXPECT_EQ(readLastFont(dir.path() / "LastFont.vdi"), f);
    // One byte short of the record, so it is refused whole instead of being read in part.
    dir.write("short.vdi", std::string(83, '\0'));
    EXPECT_FALSE(readLastFont(dir.path() / "short.vdi"));
    EXPECT_FALSE(readLastFont(dir.path() / "missing.vdi"));
    // A record whose length byte is out of range reads only 64 characters.
    std::string bytes(84, '\0');
    bytes[4] = static_cast<char>(200);
    dir.write("odd.vdi", bytes);
    EXPECT_EQ(readLastFont(dir.path() / "odd.vdi")->faceName.size(), 64u);
}
