/*
 * Checks decodeAmf3 both by round trips through encodeAmf3 and on streams put together by hand,
 * where the test picks the flags and table indexes itself. Two helpers run the decoder and check
 * its outcome, one handing back the value and the other the error text. Order matters in the
 * hand-built streams, since a reference names a string, trait or object by the position at which
 * it entered its table.
 */
#include "engine/codec/Amf3.h"
#include "engine/codec/Amf3Encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Leftover bytes count as a failure, because consumed must equal the input size. After a failed
// decode the placeholder string is returned, so the caller has a value to compare instead of an
// empty optional.
Json decodeOk(const Bytes& bytes) {
    Amf3Result r = decodeAmf3(bytes);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.consumed, bytes.size());
    return r.value.value_or(Json("<failed>"));
}

std::string decodeError(const Bytes& bytes, const Amf3Limits& limits = {}) {
    Amf3Result r = decodeAmf3(bytes, limits);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.empty());
    return r.error;
}

TEST(Amf3, ValuesSurviveEncoderAndDecoder) {
    // Several integers sit on the edges of the variable-length U29 form, which holds 7 bits in
    // each of its first three bytes: 127 fits in one byte and 128 needs two, 16383 fits in two and
    // 16384 needs three, 2097151 fits in three and 2097152 needs four.
    const Json values[] = {
        nullptr,
        true,
        false,
        0,
        1,
        -1,
        AMF3_INT_MAX,
        AMF3_INT_MIN,
        127,
        128,
        16383,
        16384,
        2097151,
        2097152,
        0.5,
        -0.0,
        1e300,
        "",
        "text",
        "航海者",
        Json::array(),
        Json::array({1, "a", nullptr, Json::array({2.5})}),
        Json::object(),
        Json::parse(R"({"id":22010001,"name":"刀","aptitude":3.5,"tags":["a","b"],"sub":{"x":1}})"),
        Json::binary({1, 2, 3, 0, 255}),
    };
    for (const Json& v : values) {
        for (bool sealed : {true, false}) {
            for (bool share : {true, false}) {
                Bytes bytes = encodeAmf3(v, {.sealedTraits = sealed, .shareEqualValues = share});
                // Json compares numbers by value, so an integer that came back as a double would
                // still pass here; the next test checks the kind.
                EXPECT_EQ(decodeOk(bytes), v) << v.dump();
            }
        }
    }
}

TEST(Amf3, IntegersOutsideTwentyNineBitsBecomeDoubles) {
    Json big = AMF3_INT_MAX + 1;
    Json decoded = decodeOk(encodeAmf3(big));
    EXPECT_TRUE(decoded.is_number_float());
    EXPECT_EQ(decoded.get<double>(), static_cast<double>(AMF3_INT_MAX + 1));
    EXPECT_TRUE(decodeOk(encodeAmf3(Json(5))).is_number_integer());
}

TEST(Amf3, ReferencesAreResolvedByIndex) {
    Json row = Json::parse(R"({"id":1,"name":"same"})");
    Json table = Json::object({{"a", row}, {"b", row}, {"c", Json::object({{"id", 2}, {"name", "same"}})}});
    Bytes shared = encodeAmf3(table, {.sealedTraits = true, .shareEqualValues = true});
    Bytes plain = encodeAmf3(table, {.sealedTraits = true, .shareEqualValues = false});
    EXPECT_LT(shared.size(), plain.size());
    EXPECT_EQ(decodeOk(shared), table);
    EXPECT_EQ(decodeOk(plain), table);

    // Hand-built: a string reference, a trait reference and an object reference.
    Amf3Encoder e;
    e.writeMarker(0x09);       // array
    // Bit 0 set means the array is inline and the remaining bits are its dense count, giving 7
    // here. The empty string after it ends the named members and takes no entry in the string
    // table, which is why "Item" gets index 0.
    e.writeU29((3 << 1) | 1);  // three dense elements
    e.writeStringBody("");
    e.writeMarker(0x0A);       // object 1 (object table index 1)
    // In an object header bit 0 marks an inline object, bit 1 inline traits, bit 2 externalizable
    // and bit 3 dynamic, with the sealed member count above them.
    e.writeU29((1 << 4) | 3);  // inline traits, one sealed member
    e.writeStringBody("Item");
    e.writeStringBody("name");  // string table 0: "Item", 1: "name"
    e.writeMarker(0x06);
    e.writeU29(0);        // string reference 0 -> "Item"
    e.writeMarker(0x0A);  // object 2 reuses trait 0
    e.writeU29((0 << 2) | 1);
    e.writeMarker(0x06);
    e.writeU29(1 << 1);  // string reference 1 -> "name"
    e.writeMarker(0x0A);
    // With bit 0 clear the header is a reference. The outer array enters the table before its
    // elements and holds index 0.
    e.writeU29(1 << 1);  // object reference 1
    EXPECT_EQ(decodeOk(e.bytes()), Json::parse(R"([{"name":"Item"},{"name":"name"},{"name":"Item"}])"));
}

// Rows that repeat the same traits inline each take their own entry of the trait table, so a
// later reference by index finds the traits of that entry.
TEST(Amf3, RepeatedInlineTraitsKeepTheirPlaceInTheTraitTable) {
    Amf3Encoder e;
    e.writeMarker(0x09);
    e.writeU29((4 << 1) | 1);
    e.writeStringBody("");
    const auto inlineRow = [&](const char* className, const char* name, int value) {
        e.writeMarker(0x0A);
        e.writeU29((1 << 4) | 3);  // inline traits, one sealed member
        e.writeStringBody(className);
        e.writeStringBody(name);
        e.write(Json(value));
    };
    inlineRow("Row", "a", 1);    // trait 0
    inlineRow("Row", "a", 2);    // trait 1, the same again
    inlineRow("Other", "b", 3);  // trait 2
    e.writeMarker(0x0A);
    // If equal traits were merged, index 1 would mean Other and the last row would decode as
    // {"b":4} instead of {"a":4}.
    e.writeU29((1 << 2) | 1);  // trait reference 1
    e.write(Json(4));
    EXPECT_EQ(decodeOk(e.bytes()), Json::parse(R"([{"a":1},{"a":2},{"b":3},{"a":4}])"));
}

TEST(Amf3, ReferencesSurviveTheGrowthOfTheirParent) {
    // Members referred to after many more were added to the same object, and from an
    // associative array: their copies must come from live values.
    Amf3Encoder e;
    e.writeMarker(0x0A);
    // 0x0B is binary 1011: inline object, inline traits, dynamic, no sealed members. The class
    // name comes next, then name and value pairs until an empty name.
    e.writeU29(0x0B);
    e.writeStringBody("");
    e.writeStringBody("first");
    e.write(Json::array({"x", Json::binary({7})}));  // object table 1 (array) and 2 (bytes)
    for (int i = 0; i < 100; ++i) {
        e.writeStringBody("m" + std::to_string(i));
        e.writeMarker(0x0B);  // xml, object table 3..
        e.writeU29((1 << 1) | 1);
        e.writeRaw(Bytes{'a'});
    }
    e.writeStringBody("again");
    e.writeMarker(0x09);
    e.writeU29(1 << 1);
    e.writeStringBody("bytes");
    e.writeMarker(0x0C);
    e.writeU29(2 << 1);
    e.writeStringBody("text");
    e.writeMarker(0x0B);
    // The root is entry 0, so the xml of m0 is entry 3 and entry 50 is that of m47.
    e.writeU29(50 << 1);
    e.writeStringBody("");
    Json v = decodeOk(e.bytes());
    EXPECT_EQ(v["again"], v["first"]);
    EXPECT_EQ(v["bytes"], Json::binary({7}));
    EXPECT_EQ(v["text"], "a");
    EXPECT_EQ(v.size(), 104u);
}

TEST(Amf3, ReadsTheOtherTypes) {
    Amf3Encoder e;
    e.writeMarker(0x09);
    e.writeU29((4 << 1) | 1);
    e.writeStringBody("");
    // Undefined is expected as null and takes no place in the object table, so the date after it
    // is entry 1.
    e.writeMarker(0x00);  // undefined
    e.writeMarker(0x08);  // date
    e.writeU29(1);
    e.writeDouble(1700000000000.0);
    e.writeMarker(0x0B);  // xml
    e.writeU29((5 << 1) | 1);
    e.writeRaw(Bytes{'<', 'a', '/', '>', ' '});
    e.writeMarker(0x08);  // date by reference (object table: 0 array, 1 date, 2 xml)
    e.writeU29(1 << 1);
    EXPECT_EQ(decodeOk(e.bytes()), Json::parse(R"([null,1700000000000.0,"<a/> ",1700000000000.0])"));
}

TEST(Amf3, ArrayWithNamedMembersBecomesAnObject) {
    Amf3Encoder e;
    e.writeMarker(0x09);
    // The count covers the dense part alone. Named members come first, and the dense elements are
    // then expected under their positions as keys.
    e.writeU29((2 << 1) | 1);
    e.writeStringBody("key");
    e.write(Json("v"));
    e.writeStringBody("");
    e.write(Json(10));
    e.write(Json(11));
    EXPECT_EQ(decodeOk(e.bytes()), Json::parse(R"({"key":"v","0":10,"1":11})"));
}

TEST(Amf3, RepeatedMemberNameKeepsTheLastValue) {
    Amf3Encoder e;
    e.writeMarker(0x0A);
    e.writeU29(0x0B);  // dynamic anonymous
    e.writeStringBody("");
    // Twenty names are written twice: k0 gets 0 and then 20, k19 gets 19 and then 39. A repeat
    // must overwrite in place, so k0 stays first.
    for (int i = 0; i < 40; ++i) {
        e.writeStringBody("k" + std::to_string(i % 20));
        e.write(Json(i));
    }
    e.writeStringBody("");
    Json v = decodeOk(e.bytes());
    // A sealed trait that names a member twice.
    Amf3Encoder sealed;
    sealed.writeMarker(0x0A);
    sealed.writeU29((3 << 4) | 3);
    sealed.writeStringBody("");
    for (const char* name : {"a", "b", "a"}) sealed.writeStringBody(name);
    for (int i = 1; i <= 3; ++i) sealed.write(Json(i));
    EXPECT_EQ(decodeOk(sealed.bytes()), Json::parse(R"({"a":3,"b":2})"));
    // Distinct sealed names, then a dynamic member that repeats one of them.
    Amf3Encoder mixed;
    mixed.writeMarker(0x0A);
    // This is 0x2B, two sealed names on a dynamic object. The sealed values follow without names,
    // and the named pair comes after them.
    mixed.writeU29((2 << 4) | 0x0B);
    mixed.writeStringBody("Row");
    for (const char* name : {"a", "b"}) mixed.writeStringBody(name);
    for (int i = 1; i <= 2; ++i) mixed.write(Json(i));
    mixed.writeStringBody("a");
    mixed.write(Json(3));
    mixed.writeStringBody("");
    EXPECT_EQ(decodeOk(mixed.bytes()), Json::parse(R"({"a":3,"b":2})"));
    // A failed decode gives a string, whose size is 1, so this stops the test before the lookups
    // by key, which throw on a string.
    ASSERT_EQ(v.size(), 20u);
    EXPECT_EQ(v["k0"], 20);
    EXPECT_EQ(v["k19"], 39);
    EXPECT_EQ(v.begin().key(), "k0");
}

TEST(Amf3, HostileInputsFailWithAnError) {
    Bytes whole = encodeAmf3(Json::parse(R"({"a":[1,2,3],"b":"text","c":1.5})"));
    for (std::size_t n = 0; n < whole.size(); ++n) {
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_NE(decodeError(cut).find("AMF3"), std::string::npos) << n;
    }

    struct Case {
        Bytes bytes;
        const char* expected;
    };
    // The second byte is usually a header: 0x02 has bit 0 clear and is reference 1, while 0x05 is
    // binary 101, an inline object with trait reference 1. In the self-reference case 0x03 opens
    // an array of one element, 0x01 is the empty name, and 0x09 0x00 refers to entry 0, the array
    // still open.
    const Case cases[] = {
        {{0x06, 0x02}, "string reference 1 past the table of 0"},
        {{0x0A, 0x02}, "object reference 1 past the table of 0"},
        {{0x0A, 0x05}, "trait reference 1 past the table of 0"},
        // A length of 2^28 - 1 with hardly any data behind it.
        {{0x06, 0xFF, 0xFF, 0xFF, 0xFF}, "past the end of the data"},
        {{0x0C, 0xFF, 0xFF, 0xFF, 0xFF}, "past the end of the data"},
        {{0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "array of"},
        {{0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}, "traits of"},
        // An array whose element refers to the array itself.
        {{0x09, 0x03, 0x01, 0x09, 0x00}, "still being decoded"},
        {{0x0A, 0x07, 0x03, 'C'}, "externalizable objects are not supported (class \"C\")"},
        {{0x0D, 0x01}, "vectors are not supported"},
        {{0x11, 0x01}, "dictionaries are not supported"},
        {{0x42}, "unknown type marker 66"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(decodeError(c.bytes).find(c.expected), std::string::npos) << c.expected;
    }
}

TEST(Amf3, DeepNestingIsRefused) {
    Bytes deep;
    // Three bytes open one level: array marker, inline count of 1, empty name. The null marker
    // pushed after the loop is the innermost value.
    for (int i = 0; i < 100000; ++i) {
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    }
    deep.push_back(0x01);
    EXPECT_NE(decodeError(deep).find("nesting deeper than 128"), std::string::npos);
    // The last 301 bytes are 100 whole levels around the null, which stays under the cap of 128.
    Bytes fine(deep.end() - 3 * 100 - 1, deep.end());
    EXPECT_TRUE(decodeAmf3(fine).ok());
}

TEST(Amf3, ReferenceCopiesAreCappedAgainstExponentialGrowth) {
    // Each array holds the previous one twice: 40 levels would make 2^40 values.
    Amf3Encoder e;
    e.writeMarker(0x09);
    e.writeU29((41 << 1) | 1);
    e.writeStringBody("");
    e.writeMarker(0x09);
    e.writeU29((1 << 1) | 1);
    e.writeStringBody("");
    e.write(Json(7));
    for (std::uint32_t level = 1; level <= 40; ++level) {
        e.writeMarker(0x09);
        e.writeU29((2 << 1) | 1);
        e.writeStringBody("");
        e.writeMarker(0x09);
        // The outer array is entry 0 and [7] is entry 1, so the array of a given level lands at
        // level + 1 and this index names the one before it. References add no entries.
        e.writeU29(level << 1);
        e.writeMarker(0x09);
        e.writeU29(level << 1);
    }
    Amf3Limits limits;
    limits.maxOutputBytes = 64 << 20;
    EXPECT_NE(decodeError(e.bytes(), limits).find("decoded value larger than"), std::string::npos);
}

}  // namespace
}  // namespace engine::codec
