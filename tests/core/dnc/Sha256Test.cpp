#include "core/dnc/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace vordex {
namespace {

// The examples of FIPS 180-4 (and its companion vectors): empty, one block,
// two blocks, and a million bytes.
TEST(Sha256, FipsVectors)
{
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrs"
                        "mnopqrstnopqrstu"),
              "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
    EXPECT_EQ(sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Pieces of any size give the digest of the whole, around the 55/56/64-byte
// edges of the padding too.
TEST(Sha256, PiecesGiveTheDigestOfTheWhole)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>(i * 7 + 3);
    for (const std::size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 300u}) {
        const std::string whole = text.substr(0, length);
        for (const std::size_t piece : {1u, 3u, 64u, 100u}) {
            Sha256 hash;
            for (std::size_t at = 0; at < whole.size(); at += piece)
                hash.update(std::string_view(whole).substr(at, piece));
            const auto digest = hash.digest();
            std::string hex;
            for (const auto b : digest) {
                hex += "0123456789abcdef"[b >> 4];
                hex += "0123456789abcdef"[b & 15];
            }
            EXPECT_EQ(hex, sha256Hex(whole)) << length << " in pieces of " << piece;
        }
    }
}

} // namespace
} // namespace vordex
