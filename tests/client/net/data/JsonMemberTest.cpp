#include "client/net/data/JsonMember.h"

#include "engine/codec/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace client::net::data {
namespace {

using engine::codec::Json;

// A member of free JSON reads as the same field of a record would: a number written as a text
// is its number, a number beyond the record range its nearer end, and a missing member or an
// object that is none the empty value.
TEST(JsonMemberTest, MembersReadAsRecordFieldsTakeThem) {
    const struct {
        const char* object;
        int asInt;
        const char* asText;
    } cases[] = {
        {R"({"v": "12"})", 12, "12"},
        {R"({"v": " 0x10 "})", 16, " 0x10 "},
        {R"({"v": "12abc"})", 0, "12abc"},
        {R"({"v": 9.9})", 9, "9.9"},
        {R"({"v": 3000000000})", 2080374783, "3000000000"},
        {R"({"v": -3e9})", -67108864, "-3000000000"},
        {R"({"v": true})", 1, "true"},
        {R"({"v": [7, null]})", 0, "7,"},
        {R"({"v": {}})", 0, "[object Object]"},
        {R"({"v": null})", 0, ""},
        {R"({"w": 5})", 0, ""},
        {R"([5])", 0, ""},
    };
    for (const auto& c : cases) {
        const Json object = Json::parse(c.object);
        EXPECT_EQ(intOf(object, "v"), c.asInt) << c.object;
        EXPECT_EQ(textOf(object, "v"), c.asText) << c.object;
    }
}

}  // namespace
}  // namespace client::net::data
