#include "engine/codec/Amf3.h"
#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/Amf3Printer.h"
#include "engine/codec/KeyHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What the tree decoder gives for the bytes, printed as the printer prints.
std::string treeText(const Bytes& bytes, unsigned indent, const Amf3Limits& limits = {}) {
    Amf3Result tree = decodeAmf3(bytes, limits);
    EXPECT_TRUE(tree.ok()) << tree.error;
    std::string text;
    if (tree.ok()) appendIndentedJson(text, *tree.value, indent);
    return text;
}

using Members = std::vector<std::pair<std::string, Json>>;

// Writes a dynamic anonymous object with the given members, in order.
void writeDynamicObject(Amf3Encoder& e, const Members& members) {
    e.writeMarker(0x0A);
    e.writeU29(0x0B);
    e.writeStringBody("");
    for (const auto& [name, value] : members) {
        e.writeStringBody(name);
        e.write(value);
    }
    e.writeStringBody("");
}

Bytes dynamicObject(const Members& members) {
    Amf3Encoder e;
    writeDynamicObject(e, members);
    return e.bytes();
}

// Printed straight from the bytes, a value reads as the tree's indented text, at any depth,
// after what the text held before.
TEST(Amf3Printer, PrintsWhatTheTreePrints) {
    Json wide = Json::object();
    for (int i = 0; i < 40; ++i) wide["k" + std::to_string(i)] = i % 3 == 0 ? Json(i) : Json(std::to_string(i));
    const Json values[] = {
        Json::parse(R"({"id":1,"name":"船员","price":1.5,"zero":0.0,"neg":-0.0,"big":1e300,"small":-2.5e-7})"),
        Json::parse(R"([1,-268435456,268435455,true,false,null,"",[],{},[[1],{"a":[]}]])"),
        Json::parse(R"({"quote\"":"back\\slash","line":"a\nb\tc\u0001\u007f","e":"\u00e9\u4e2d"})"),
        wide,
        Json(7),
        Json("text"),
    };
    for (const Json& value : values) {
        for (const bool sealed : {false, true}) {
            const Bytes bytes = encodeAmf3(value, {.sealedTraits = sealed});
            for (const unsigned indent : {0u, 4u}) {
                std::string printed = "before";
                ASSERT_TRUE(printAmf3(bytes, printed, indent)) << value.dump();
                EXPECT_EQ(printed, "before" + treeText(bytes, indent)) << value.dump();
            }
            std::string printed;
            ASSERT_TRUE(printAmf3(bytes, printed, 0));
            EXPECT_EQ(printed, value.dump(2));
        }
    }
    // Texts that are not well-formed UTF-8, and an array with named members and dense ones.
    Amf3Encoder e;
    e.writeMarker(0x09);
    e.writeU29((2 << 1) | 1);
    e.writeStringBody("key\xff");
    e.writeMarker(0x06);
    e.writeStringBody("\xc3(\xed\xa0\x80 ok");
    e.writeStringBody("");
    e.write(Json(10));
    e.write(Json::object());
    std::string printed;
    ASSERT_TRUE(printAmf3(e.bytes(), printed, 2));
    EXPECT_EQ(printed, treeText(e.bytes(), 2));
}

// What only the tree can tell is left to it, with the text as it was: a name given twice,
// a reference to an earlier value, the values a table row does not hold, faults and limits.
TEST(Amf3Printer, LeavesToTheTreeWhatItCannotTellForSure) {
    Json row = Json::parse(R"({"id":1,"name":"same"})");
    Members manyRepeated;
    for (int i = 0; i < 40; ++i) manyRepeated.emplace_back("k" + std::to_string(i % 30), i);
    Amf3Encoder date;
    date.writeMarker(0x08);
    date.writeU29(1);
    date.writeDouble(1.0);
    Bytes deep;
    for (int i = 0; i < 200; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    // Names past the scan: ascending then repeating one, and in no order, after a large
    // object at the same depth whose names filled the check before.
    Members ascending;
    for (int i = 10; i < 40; ++i) ascending.emplace_back("k" + std::to_string(i), i);
    ascending.emplace_back("k12", 0);
    Members unordered;
    for (int i = 0; i < 30; ++i) unordered.emplace_back("u" + std::to_string((i * 7) % 30), i);
    unordered.emplace_back("u21", 0);
    Amf3Encoder twoLarge;
    twoLarge.writeMarker(0x09);
    twoLarge.writeU29((2 << 1) | 1);
    twoLarge.writeStringBody("");
    writeDynamicObject(twoLarge, Members(manyRepeated.begin(), manyRepeated.begin() + 30));
    writeDynamicObject(twoLarge, unordered);
    // Rows naming the strings of the row before again: a repeat after the first names, or
    // past them.
    const auto rows = [](const std::vector<Members>& each) {
        Amf3Encoder e;
        e.writeMarker(0x09);
        e.writeU29((static_cast<std::uint32_t>(each.size()) << 1) | 1);
        e.writeStringBody("");
        for (const Members& members : each) writeDynamicObject(e, members);
        return e.bytes();
    };
    const Members ab = {{"a", 1}, {"b", 2}};
    const Bytes cases[] = {
        rows({ab, ab, {{"a", 1}, {"a", 2}}}),
        rows({ab, {{"a", 1}, {"b", 2}, {"a", 3}}}),
        rows({ab, {{"b", 1}, {"a", 2}, {"b", 3}}}),
        dynamicObject({{"a", 1}, {"b", 2}, {"a", 3}}),
        dynamicObject(manyRepeated),
        dynamicObject(ascending),
        dynamicObject(unordered),
        twoLarge.bytes(),
        encodeAmf3(Json::object({{"a", row}, {"b", row}}), {.sealedTraits = true, .shareEqualValues = true}),
        encodeAmf3(Json::binary({1, 2, 3})),
        date.bytes(),
        deep,
        {0x06, 0x02},
        {0x0A, 0x07, 0x03, 'C'},
        {0x42},
        {},
    };
    for (const Bytes& bytes : cases) {
        std::string printed = "kept";
        EXPECT_FALSE(printAmf3(bytes, printed, 2));
        EXPECT_EQ(printed, "kept");
    }
    // Names that all land in one slot of the name check (as names made against its hash
    // would) cannot make the check slow: it gives up, and a repeat among them is never missed.
    Members crowded;
    for (int i = 0; crowded.size() < 300; ++i) {
        std::string name = "c" + std::to_string(i);
        if ((keyHash(name) & 0xfff) == 0) crowded.emplace_back(std::move(name), i);
    }
    const Bytes distinct = dynamicObject(crowded);
    std::string text;
    if (printAmf3(distinct, text, 0)) {
        EXPECT_EQ(text, treeText(distinct, 0));
    }
    crowded.push_back(crowded[150]);
    std::string repeated;
    EXPECT_FALSE(printAmf3(dynamicObject(crowded), repeated, 0));
    // A value past the output cap is refused by the tree too.
    const Bytes large = encodeAmf3(Json::array({std::string(300, 'x'), std::string(300, 'y')}));
    const Amf3Limits tight{.maxOutputBytes = 400};
    std::string printed;
    EXPECT_FALSE(printAmf3(large, printed, 0, tight));
    EXPECT_FALSE(decodeAmf3(large, tight).ok());
    EXPECT_TRUE(printAmf3(large, printed, 0, Amf3Limits{.maxOutputBytes = 800}));
}

}  // namespace
}  // namespace engine::codec
