#pragma once
// SHA-256 of a byte string (FIPS 180-4): the journal records it for every
// program the DNC server receives or sends, so a file can be checked later
// against what went over the line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vordex {

class Sha256 {
public:
    Sha256();
    // Adds bytes; may be called any number of times before digest().
    void update(std::string_view bytes);
    // The 32 bytes of the digest. The object is spent afterwards: call
    // reset() before hashing another text.
    std::array<std::uint8_t, 32> digest();
    void reset();

private:
    void block(const std::uint8_t* p);

    std::array<std::uint32_t, 8> h_{};
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t used_ = 0;       // bytes waiting in buffer_
    std::uint64_t length_ = 0;   // bytes hashed in all
};

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

} // namespace vordex
