#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::codec {

// A fast hash of a short text such as an object key or a field name: its bytes read eight at a
// time, the last few in loads that may overlap, so a short key costs no call. Not keyed: a
// table that meets keys from outside bounds its probing itself.
inline std::uint64_t keyHash(std::string_view key) {
    constexpr std::uint64_t MULTIPLIER = 0xbf58476d1ce4e5b9ull;
    std::uint64_t hash = 0x9e3779b97f4a7c15ull ^ key.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
    std::size_t left = key.size();
    for (; left >= 8; bytes += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * MULTIPLIER;
        hash ^= hash >> 29;
    }
    if (left >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + left - 4, 4);
        hash = (hash ^ (std::uint64_t{first} << 32 | last)) * MULTIPLIER;
    } else if (left > 0) {
        const std::uint64_t word =
            std::uint64_t{bytes[0]} << 16 | std::uint64_t{bytes[left / 2]} << 8 | bytes[left - 1];
        hash = (hash ^ word) * MULTIPLIER;
    }
    hash ^= hash >> 32;
    hash *= 0x94d049bb133111ebull;
    hash ^= hash >> 29;
    return hash;
}

// True when two short texts are equal, compared in a few loads without a call for the common
// key of up to 16 bytes.
inline bool sameKey(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    const auto load8 = [](const char* p) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    };
    const auto load4 = [](const char* p) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        return word;
    };
    if (size >= 8) {
        if (size > 16) return std::memcmp(x, y, size) == 0;
        return load8(x) == load8(y) && load8(x + size - 8) == load8(y + size - 8);
    }
    if (size >= 4) return load4(x) == load4(y) && load4(x + size - 4) == load4(y + size - 4);
    return size == 0 || (x[0] == y[0] && x[size / 2] == y[size / 2] && x[size - 1] == y[size - 1]);
}

// The first eight bytes at `p` (fewer when `size` is smaller) as one word, the first byte lowest
// and zero bytes above the last.
inline std::uint64_t leadingBytes(const void* p, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    std::uint64_t word = 0;
    if (size >= 8) {
        std::memcpy(&word, bytes, 8);
    } else if (size >= 4) {
        // Two loads that overlap in the middle: the bytes they share are the same.
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + size - 4, 4);
        word = std::uint64_t{head} | std::uint64_t{tail} << (8 * (size - 4));
    } else {
        for (std::size_t i = 0; i < size; ++i) word |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return word;
}

// The first eight bytes of a text as a number that orders as they do, shorter texts padded with
// zero bytes.
inline std::uint64_t keyPrefix(std::string_view text) {
    return __builtin_bswap64(leadingBytes(text.data(), text.size()));
}

// True when a sorts before b, byte by byte as unsigned values (as std::string_view's <):
// keys that differ in their first eight bytes, such as numbered row ids, and short member
// names cost one comparison.
inline bool keyBefore(std::string_view a, std::string_view b) {
    const std::uint64_t x = keyPrefix(a);
    const std::uint64_t y = keyPrefix(b);
    if (x != y) return x < y;
    // Equal first bytes (the padding among them): the shorter text is a start of the longer.
    if (a.size() <= 8 && b.size() <= 8) return a.size() < b.size();
    return a < b;
}

}  // namespace engine::codec
