#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/TableFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::codec {
namespace {

TEST(TableFile, CompressedMembersStayPackedUntilAskedFor) {
    Json members = Json::parse(R"({"Role":{"1001":{"name":"船长"}},"itemId":7})");
    Amf3Result top = decodeTableFile(encodeTableFile(members));
    ASSERT_TRUE(top.ok()) << top.error;
    ASSERT_TRUE((*top.value)["Role"].is_binary());

    Amf3Result role = decodeTableMember(std::move((*top.value)["Role"]));
    ASSERT_TRUE(role.ok()) << role.error;
    EXPECT_EQ(*role.value, members["Role"]);

    Amf3Result plain = decodeTableMember(Json(5));
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(*plain.value, 5);
}

TEST(TableFile, BadMembersAreErrors) {
    // A member that inflates to gigabytes stops at the cap.
    std::vector<std::uint8_t> zeros(std::size_t{32} << 20, 0);
    Json bomb = Json::binary(deflate(zeros, ZlibFormat::ZLIB, 9));
    Amf3Result r = decodeTableMember(bomb, {}, std::size_t{1} << 20);
    EXPECT_NE(r.error.find("larger than the cap"), std::string::npos) << r.error;

    Json notAmf = Json::binary(deflate(std::vector<std::uint8_t>{0x0D, 0x01}));
    EXPECT_NE(decodeTableMember(notAmf).error.find("vectors"), std::string::npos);
    EXPECT_FALSE(decodeTableMember(Json::binary({0x78, 0x9C, 0x01})).ok());
    EXPECT_FALSE(decodeTableFile(encodeAmf3(Json("text"))).ok());
    EXPECT_FALSE(readTableFile("/nonexistent/Role.dat").ok());
}

}  // namespace
}  // namespace engine::codec
