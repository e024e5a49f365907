/*
 * Compresses generated bytes with deflate and checks that inflate restores them, keeps to its
 * output cap and reports damaged input as an error with a message. The results carry either the
 * bytes or the error text, so tests look at ok() first.
 */
#include "engine/codec/Zlib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Values climb by 7 modulo 251, so 245 is followed by 1. The same length gives the same bytes each
// time.
Bytes sample(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 7) % 251);
    return b;
}

TEST(Zlib, InflatesBothFormats) {
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{300000}}) {
        Bytes data = sample(n);
        for (ZlibFormat f : {ZlibFormat::ZLIB, ZlibFormat::RAW}) {
            InflateResult r = inflate(deflate(data, f), f);
            ASSERT_TRUE(r.ok()) << r.error;
            EXPECT_EQ(*r.bytes, data);
        }
    }
}

TEST(Zlib, OutputExactlyAtTheCapIsAccepted) {
    Bytes data = sample(4096);
    EXPECT_TRUE(inflate(deflate(data), ZlibFormat::ZLIB, 4096).ok());
    // The cap is inclusive: 4096 bytes pass at 4096 and fail at 4095.
    InflateResult over = inflate(deflate(data), ZlibFormat::ZLIB, 4095);
    EXPECT_FALSE(over.ok());
    EXPECT_NE(over.error.find("cap"), std::string::npos);
}

TEST(Zlib, AStreamThatInflatesToGigabytesStopsAtTheCap) {
    // 64 MiB of zeros compresses to about 64 KiB; the same ratio reaches gigabytes.
    Bytes zeros(std::size_t{64} << 20, 0);
    Bytes packed = deflate(zeros, ZlibFormat::ZLIB, 9);
    // The cap is 8 MiB, an eighth of the full output.
    InflateResult r = inflate(packed, ZlibFormat::ZLIB, std::size_t{8} << 20);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("larger than the cap"), std::string::npos);
}

TEST(Zlib, DamagedInputIsAnError) {
    Bytes packed = deflate(sample(5000));
    // Ten bytes take away the four-byte checksum and the end of the compressed data.
    Bytes truncated(packed.begin(), packed.end() - 10);
    Bytes badHeader = packed;
    // The low four bits of a zlib header's first byte must be 8, the code for deflate.
    badHeader[0] = 0x00;
    Bytes flipped = packed;
    flipped[packed.size() / 2] ^= 0xFF;
    Bytes trailing = packed;
    trailing.push_back(0);
    for (const Bytes& b : {truncated, badHeader, flipped, trailing, Bytes{}}) {
        InflateResult r = inflate(b);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.empty());
    }
    // Read as raw deflate, the zlib header is taken for compressed data.
    EXPECT_FALSE(inflate(deflate(sample(100)), ZlibFormat::RAW).ok());
}

}  // namespace
}  // namespace engine::codec
