#pragma once
// The first byte of a stretch of text that is one of up to four bytes
// (with `anyCase`, letters in either case): sixteen bytes at a time where
// SSE2 is there, a byte at a time otherwise and for what is left at the
// end. For the walks over a whole program that look for the few bytes that
// can matter (the Siemens marks, the letters of the lathe guess).

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vordex::nc {

class ByteFinder {
public:
    // `bytes`: one to four; with `anyCase` lower-case letters, found in
    // both cases (a byte ORed with 0x20 is the lower-case letter for both
    // cases of it, and for nothing else).
    ByteFinder(std::string_view bytes, bool anyCase) : count_(int(bytes.size()))
    {
        for (const char b : bytes) {
            const auto u = static_cast<unsigned char>(b);
            wanted_[u] = true;
            if (anyCase)
                wanted_[u & ~0x20u] = true;
        }
#if defined(__SSE2__)
        fold_ = _mm_set1_epi8(anyCase ? 0x20 : 0);
        for (int k = 0; k < 4; ++k)  // the unused ones repeat the first
            pattern_[k] = _mm_set1_epi8(bytes[k < count_ ? std::size_t(k) : 0]);
#endif
    }
    int count() const { return count_; }

    // The first byte in [p, end) that is one of the bytes; nullptr when
    // none is.
    const char* find(const char* p, const char* end) const
    {
#if defined(__SSE2__)
        for (; end - p >= 16; p += 16) {
            const __m128i v = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), fold_);
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, pattern_[0]), _mm_cmpeq_epi8(v, pattern_[1])),
                             _mm_or_si128(_mm_cmpeq_epi8(v, pattern_[2]), _mm_cmpeq_epi8(v, pattern_[3])));
            if (const int bits = _mm_movemask_epi8(hits))
                return p + std::countr_zero(static_cast<unsigned>(bits));
        }
#endif
        for (; p < end; ++p)
            if (wanted_[static_cast<unsigned char>(*p)])
                return p;
        return nullptr;
    }

private:
    int count_;
    std::array<bool, 256> wanted_{};
#if defined(__SSE2__)
    __m128i fold_;
    __m128i pattern_[4];
#endif
};

// The line that holds `hit`, without its line end: from the "\n" before it
// (`lineStart` at the latest, a line's start) to the next one or `end`.
inline std::string_view lineHolding(const char* lineStart, const char* hit, const char* end)
{
    const char* start = hit;
    while (start > lineStart && start[-1] != '\n')
        --start;
    const char* lineEnd = static_cast<const char*>(std::memchr(hit, '\n', std::size_t(end - hit)));
    return {start, std::size_t((lineEnd ? lineEnd : end) - start)};
}

} // namespace vordex::nc
