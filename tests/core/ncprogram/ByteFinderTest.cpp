// The search for a few bytes finds what a walk over every byte finds, at
// every place of the sixteen-byte steps and in what is left at the end.

#include "core/ncprogram/ByteFinder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vordex::nc {
namespace {

const char* plainFind(const char* p, const char* end, std::string_view bytes, bool anyCase)
{
    for (; p < end; ++p) {
        const char c = anyCase && *p >= 'A' && *p <= 'Z' ? static_cast<char>(*p + 32) : *p;
        if (bytes.find(c) != std::string_view::npos)
            return p;
    }
    return nullptr;
}

TEST(ByteFinder, FindsWhatAWalkOverEveryByteFinds)
{
    const std::pair<std::string_view, bool> sets[] = {
        {"%;_\"", false}, {"y", true}, {"ygxz", true}, {"yg", true}, {"G", false},
    };
    // Near misses too: the other case, the bytes 0x20 away, bytes from 0x80.
    const std::string alphabet = "GgYyXxZz%;_\"\x07\x05\x7f\xc7\xd9 0123456789.-\r\n\t";
    std::mt19937 random(20270103);
    for (const auto& [bytes, anyCase] : sets) {
        const ByteFinder finder(bytes, anyCase);
        for (int n = 0; n < 3000; ++n) {
            std::string text(random() % 70, ' ');
            for (char& c : text)
                c = random() % 3 == 0 ? alphabet[random() % alphabet.size()] : 'A' + char(random() % 3);
            const char* end = text.data() + text.size();
            for (const char* p = text.data(); p <= end; ++p) {
                const char* found = finder.find(p, end);
                ASSERT_EQ(found, plainFind(p, end, bytes, anyCase)) << text << " from " << (p - text.data());
                if (!found)
                    break;
                p = found;
            }
        }
    }
}

} // namespace
} // namespace vordex::nc
