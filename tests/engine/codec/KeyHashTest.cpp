#include "engine/codec/KeyHash.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::codec {
namespace {

// Keys of every length up to past the longest compared in loads, changed at each position:
// the comparison sees every byte, and equal keys hash alike wherever they lie in memory.
TEST(KeyHash, EqualKeysMatchAndAKeyChangedAnywhereDoesNot) {
    for (std::size_t size = 0; size <= 24; ++size) {
        std::string text;
        for (std::size_t i = 0; i < size; ++i) text.push_back(static_cast<char>('a' + i));
        const std::string elsewhere = "xx" + text;
        const std::string_view copy(elsewhere.data() + 2, size);
        EXPECT_TRUE(sameKey(text, copy)) << size;
        EXPECT_EQ(keyHash(text), keyHash(copy)) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string changed = text;
            changed[at] = 'z';
            EXPECT_FALSE(sameKey(text, changed)) << size << " at " << at;
        }
        EXPECT_FALSE(sameKey(text, text + "a")) << size;
    }
}

// The order of keys is the order of their bytes as unsigned values, shorter first on a tie.
TEST(KeyHash, KeysSortAsTheirBytesDo) {
    const std::string_view keys[] = {
        "", "a", "ab", "22010001", "22010002", "2201000", "220100010", "abcdefgh", "abcdefgi", "abcdefghij",
        "\xff\x01"
        "bcdefgh",
        "\x01\xff"
        "bcdefgh",
        std::string_view("abcdefgh\0", 9),
        // Short names, with zero bytes that pad as the shorter ones do.
        "id", "name", "price", "pricf", "attrs", "quality", "abc", "abcd", "abce", "abcdefg", "\xff",
        std::string_view("\0", 1), std::string_view("a\0", 2), std::string_view("ab\0", 3),
        std::string_view("abcd\0", 5), std::string_view("abcdefg\0", 8)};
    for (const std::string_view a : keys) {
        for (const std::string_view b : keys) EXPECT_EQ(keyBefore(a, b), a < b) << a << " / " << b;
    }
}

}  // namespace
}  // namespace engine::codec
