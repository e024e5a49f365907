#include "engine/codec/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
