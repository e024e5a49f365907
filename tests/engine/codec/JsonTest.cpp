#include "engine/codec/Json.h"
#include "engine/codec/JsonElement.h"
#include "engine/codec/KeyHash.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace engine::codec {
namespace {

TEST(NumberToText, WritesNumbersAsEcmaScriptDoes) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1 + 0.2, "0.30000000000000004"},
        {100, "100"},
        {454.5, "454.5"},
        {-0.0, "0"},
        {0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1.5e21, "1.5e+21"},
        {1e-7, "1e-7"},
        {1.25e-7, "1.25e-7"},
        {1e-6, "0.000001"},
        {0.000123, "0.000123"},
        {-2.5e-8, "-2.5e-8"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740993.0, "9007199254740992"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberToText(c.value), c.text) << "for " << c.text;
    }
}

TEST(NumberToText, KeepsIntegersApartFromDoubles) {
    EXPECT_EQ(numberToText(Json(42)), "42");
    EXPECT_EQ(numberToText(Json(-7)), "-7");
    EXPECT_EQ(numberToText(Json(18446744073709551615ull)), "18446744073709551615");
    EXPECT_EQ(numberToText(Json(2.0)), "2");
    EXPECT_EQ(numberToText(Json(0.5)), "0.5");
}

TEST(WriteJsonDouble, WritesWhatTheLibraryWrites) {
    const auto expectSame = [](double value) {
        char ours[64];
        char theirs[64];
        const std::string_view got(ours, writeJsonDouble(ours, ours + sizeof ours, value));
        const std::string_view want(theirs, nlohmann::detail::to_chars(theirs, theirs + sizeof theirs, value));
        ASSERT_EQ(got, want) << "for the double with bits " << std::bit_cast<std::uint64_t>(value);
    };
    // Every eighth up to 2^15 (the quick path), and near its bound of 2^40.
    for (std::uint64_t eighths = 0; eighths < (std::uint64_t{1} << 18); ++eighths) {
        expectSame(static_cast<double>(eighths) / 8);
        expectSame(-static_cast<double>(eighths) / 8);
    }
    for (std::int64_t step = -4096; step <= 4096; ++step) {
        expectSame(0x1p40 + static_cast<double>(step) / 8);
        expectSame(0x1p40 + static_cast<double>(step) * 1024);
    }
    std::mt19937_64 random(48);
    for (int i = 0; i < 100000; ++i) {
        // Eighths of any size below the bound, and any finite double at all.
        expectSame(static_cast<double>(random() >> (21 + i % 40)) / 8);
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) expectSame(any);
    }
    for (double value : {0.1, 0.3, 1e15, 1e16, 123456789012345.6, 5e-5, 1e-4, 2.5e-5, 1e300, 4.9e-324, -0.0}) {
        expectSame(value);
    }
}

TEST(ParseJson, ReadsValuesKeepingKeyOrderAndNumberKinds) {
    JsonResult r = parseJson(R"({"b":1,"a":2.5,"c":[true,null,"x"]})");
    ASSERT_TRUE(r.ok()) << r.error;
    const Json& v = *r.value;
    EXPECT_EQ(v.begin().key(), "b");
    EXPECT_TRUE(v["b"].is_number_integer());
    EXPECT_TRUE(v["a"].is_number_float());
    EXPECT_EQ(dumpJson(v), R"({"b":1,"a":2.5,"c":[true,null,"x"]})");
}

TEST(ParseJson, ReturnsErrorTextForBadInput) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\"\\u12\"", "[1] x"}) {
        JsonResult r = parseJson(bad);
        EXPECT_FALSE(r.ok()) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
    }
}

TEST(ParseJson, RejectsNestingBeyondTheCap) {
    std::string deep(100000, '[');
    JsonResult r = parseJson(deep);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("nesting"), std::string::npos);

    std::string fine = std::string(200, '[') + std::string(200, ']');
    EXPECT_TRUE(parseJson(fine).ok());
}

// Both readers give the same value: the fast one for the texts it takes, the streaming one
// for those it hands over (an integer beyond 64 bits, a byte order mark).
TEST(ParseJson, BothReadersAgree) {
    struct Case {
        std::string text;
        std::string dumped;
    };
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i % 20) + "\":" + std::to_string(i) + ",";
    wide.back() = '}';
    std::string wideDumped = "{";
    for (int i = 0; i < 20; ++i) wideDumped += "\"k" + std::to_string(i) + "\":" + std::to_string(i + 20) + ",";
    wideDumped.back() = '}';
    const Case cases[] = {
        // A repeated key keeps its first place and its last value, in small and large objects.
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {wide, wideDumped},
        {"18446744073709551615", "18446744073709551615"},
        {"18446744073709551616", "1.8446744073709552e+19"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"-9223372036854775809", "-9.223372036854776e+18"},
        {"[1.0,1e2,-0,1e-400]", "[1.0,100.0,0,0.0]"},
        {"\xEF\xBB\xBF{\"x\":[]}", R"({"x":[]})"},
        {R"(" \u00e9\u0000 ")", std::string("\" \xC3\xA9\\u0000 \"")},
    };
    for (const Case& c : cases) {
        for (auto parse : {&parseJson, &parseJsonStreaming}) {
            JsonResult r = parse(c.text);
            ASSERT_TRUE(r.ok()) << c.text << ": " << r.error;
            EXPECT_EQ(dumpJson(*r.value), c.dumped) << c.text;
        }
    }
}

TEST(ParseJson, CapsNestingTheSameWayInBothReaders) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto objects = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "{\"a\":";
        return text + "0" + std::string(depth, '}');
    };
    for (auto parse : {&parseJson, &parseJsonStreaming}) {
        EXPECT_TRUE(parse(nested(256)).ok());
        EXPECT_TRUE(parse(objects(256)).ok());
        for (const std::string& deep : {nested(257), objects(257), nested(600)}) {
            JsonResult r = parse(deep);
            EXPECT_FALSE(r.ok());
            EXPECT_NE(r.error.find("nesting"), std::string::npos) << r.error;
        }
    }
}

// An object of 200,000 members reads whole and in order; with a search on every insert it
// would not finish within the test's time.
TEST(ParseJson, ReadsAVeryWideObjectInOrder) {
    constexpr int KEYS = 200000;
    std::string text = "{";
    for (int i = 0; i < KEYS; ++i) text += "\"key" + std::to_string(KEYS - i) + "\":" + std::to_string(i) + ",";
    text.back() = '}';
    for (auto parse : {&parseJson, &parseJsonStreaming}) {
        JsonResult r = parse(text);
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_EQ(r.value->size(), static_cast<std::size_t>(KEYS));
        int i = 0;
        for (const auto& [key, value] : r.value->items()) {
            ASSERT_EQ(key, "key" + std::to_string(KEYS - i));
            ASSERT_EQ(value, i);
            ++i;
        }
    }
}

// A document read in place converts to the tree parseJson gives, a repeated key included;
// texts nested past the cap or that only the streaming reader takes are left to parseJson.
// A text kept with the reader's room past its end (readableText) reads the same where it
// lies, and so does a text without it.
TEST(JsonDocument, ReadsInPlaceWhatReadsTheSameAsItsTree) {
    std::string wide = "{";
    for (int i = 0; i < 20; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const std::string deepest = std::string(256, '[') + std::string(256, ']');
    for (const std::string& text :
         {std::string(R"({"b":1,"a":[2.5,"x",null,true],"c":{}})"), std::string("18446744073709551615"),
          std::string("[]"), std::string(R"({"a":1,"b":2,"a":{"c":3,"c":4}})"), wide + "\"k3\":{}}", deepest}) {
        const std::string tree = dumpJson(*parseJson(text).value);
        JsonDocument document;
        ASSERT_TRUE(document.read(text)) << text;
        EXPECT_EQ(dumpJson(toJson(document.root())), tree) << text;
        const std::string kept = readableText(text);
        EXPECT_EQ(kept, text);
        EXPECT_GE(kept.capacity() - kept.size(), READ_SPARE);
        for (const std::string* read : {&kept, &text}) {
            JsonDocument inPlace;
            ASSERT_TRUE(inPlace.readInPlace(*read)) << text;
            EXPECT_EQ(dumpJson(toJson(inPlace.root())), tree) << text;
        }
    }
    const std::string nested = std::string(257, '[') + std::string(257, ']');
    const std::string nestedObjects = std::string(256, '[') + "{\"a\":1}" + std::string(256, ']');
    for (const std::string& text :
         {nested, nestedObjects, std::string("18446744073709551616"), std::string("[1,"), std::string()}) {
        JsonDocument document;
        EXPECT_FALSE(document.read(text)) << text;
        EXPECT_FALSE(document.readInPlace(readableText(text))) << text;
    }
    for (const std::string& text : {nested, nestedObjects}) EXPECT_FALSE(parseJson(text).value.has_value());
}

// The repeated-key check of one object, for small objects, large ones, and keys that all land
// in one slot of its hash table (as keys crafted against it would): it stays exact.
TEST(JsonDocument, FindsARepeatedKeyOfAnObject) {
    std::vector<std::string> crowded;
    for (int i = 0; crowded.size() < 200; ++i) {
        std::string key = "c" + std::to_string(i);
        if ((keyHash(key) & 0xfff) == 0) crowded.push_back(std::move(key));
    }
    std::string wide = "{";
    for (int i = 0; i < 20; ++i) wide += "\"k" + std::to_string(i) + "\":0,";
    std::string crowdedText = "{";
    for (const std::string& key : crowded) crowdedText += "\"" + key + "\":1,";
    const struct {
        std::string text;
        bool unique;
    } cases[] = {
        {R"({"a":1,"b":{"b":1,"b":2}})", true},  // only the object's own keys count
        {R"({"a":1,"b":2,"a":3})", false},
        {"[1,1]", true},
        {wide + "\"k20\":1}", true},
        {wide + "\"k3\":1}", false},
        {crowdedText + "\"last\":0}", true},
        {crowdedText + "\"" + crowded[117] + "\":0}", false},
    };
    for (const auto& c : cases) {
        JsonDocument document;
        ASSERT_TRUE(document.read(c.text));
        EXPECT_EQ(repeatsNoKey(document.root()), c.unique) << c.text;
    }
}

// A text goes out as it is only when it is plain; either way it reads as dump() writes it.
TEST(AppendJsonString, WritesTextsAsDumpDoes) {
    const struct {
        std::string text;
        bool plain;
    } cases[] = {
        {"plain text", true},
        {"", true},
        {"say \"hi\"", false},
        {"back\\slash", false},
        {"line\nbreak", false},
        {std::string("nul\0byte", 8), false},
        {"del \x7f", true},
        {"caf\xc3\xa9 \xe8\x88\xb9\xe5\x91\x98", true},
        {"\xe0\xa0\x80 \xef\xbf\xbd", true},
        {"\xf0\x9f\x98\x80 emoji", true},
        {"\xf0\x9f\x98\x80 \"", false},
        {"\xed\xa0\x80 surrogate", false},
        {"\xc0\x80 overlong", false},
        {"\xe4\xb8 cut", false},
        {"\xf4\x90\x80\x80 past the range", false},
        {"\xff", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPlainJsonText(c.text), c.plain) << c.text;
        std::string out = "x";
        appendJsonString(out, c.text);
        EXPECT_EQ(out, "x" + Json(c.text).dump(-1, ' ', false, Json::error_handler_t::replace)) << c.text;
    }
}

TEST(AppendJsonString, FindsWhatMustBeEscapedAnywhereInAText) {
    // Texts read a word at a time must not miss a byte at any place, nor in the overlap.
    for (std::size_t size = 1; size <= 20; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (const char c : {'"', '\\', '\n', '\x01', '\x1f', '\0', ' ', '!', '#', '[', ']', '~', '\x7f'}) {
                std::string text(size, 'a');
                text[at] = c;
                const bool plain = c >= 0x20 && c != '"' && c != '\\';
                EXPECT_EQ(isPlainJsonText(text), plain) << size << " bytes, " << int(c) << " at " << at;
            }
            std::string utf8(size, 'a');
            utf8.replace(at, 1, "\xe8\x88\xb9");
            EXPECT_TRUE(isPlainJsonText(utf8)) << utf8;
            utf8[at + 1] = 'x';
            EXPECT_FALSE(isPlainJsonText(utf8)) << utf8;
        }
    }
}

TEST(DumpJson, ReplacesInvalidUtf8InsteadOfThrowing) {
    Json v = std::string(
        "a\xff"
        "b");
    EXPECT_EQ(dumpJson(v),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

}  // namespace
}  // namespace engine::codec
