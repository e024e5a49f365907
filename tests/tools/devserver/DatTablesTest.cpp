#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "devserver/world/DatTables.h"

namespace devserver::world {
namespace {

// The world reads a table value as the client's rows do: numbers and numeric texts alike.
TEST(DatTablesTest, RowValuesReadByTheClientsNumberRule) {
    const Json row = {{"whole", 12},       {"fraction", 2.9},       {"negative", -2.9},   {"numericText", "12"},
                      {"spaced", " 7 "},   {"fractionText", "1.5"}, {"empty", ""},        {"word", "abc"},
                      {"partly", "12abc"}, {"yes", true},           {"nothing", nullptr}, {"list", Json::array()}};
    struct Case {
        const char* key;
        int number;
        std::string text;
    };
    const Case cases[] = {
        {"whole", 12, "12"},      {"fraction", 2, "2.9"},
        {"negative", -2, "-2.9"}, {"numericText", 12, "12"},
        {"spaced", 7, " 7 "},     {"fractionText", 1, "1.5"},
        {"empty", 0, ""},         {"word", 0, "abc"},
        {"partly", 0, "12abc"},   {"yes", 1, ""},
        {"nothing", 0, ""},       {"list", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowInt(row, c.key, 99), c.number) << c.key;
        EXPECT_EQ(rowText(row, c.key), c.text) << c.key;
    }
    // The same values unrounded, as a fraction column (a ratio, a growth per level) is read.
    const std::pair<const char*, double> fractions[] = {
        {"whole", 12},         {"fraction", 2.9}, {"negative", -2.9}, {"spaced", 7},
        {"fractionText", 1.5}, {"word", 0},       {"yes", 1},         {"list", 0}};
    for (const auto& [key, number] : fractions) EXPECT_DOUBLE_EQ(rowNumber(row, key, 99), number) << key;
    EXPECT_DOUBLE_EQ(rowNumber(row, "missing", 0.5), 0.5);
    EXPECT_DOUBLE_EQ(rowNumber(Json{{"huge", 1e12}}, "huge"), 1e12) << "no 32-bit wrap";
    EXPECT_EQ(rowInt(row, "missing", 99), 99);
    EXPECT_EQ(rowText(row, "missing"), "");
    EXPECT_EQ(rowInt(Json("not a row"), "whole", 5), 5);
    EXPECT_EQ(rowText(Json{{"big", 1e12}}, "big"), "1000000000000");
}

TEST(DatTablesTest, RowsOfASheetAreFoundByIdOrKeyAndOnlyWhenTheyAreRows) {
    const Json sheet = {{"7", {{"name", "seven"}}}, {"8", "not a row"}};
    ASSERT_NE(rowOf(sheet, 7), nullptr);
    EXPECT_EQ(rowText(*rowOf(sheet, "7"), "name"), "seven");
    EXPECT_EQ(rowOf(sheet, 8), nullptr);
    EXPECT_EQ(rowOf(sheet, 9), nullptr);
    EXPECT_EQ(rowOf(Json::array(), 7), nullptr);
    // The shipped tables: a sheet that is there, one that is not, and a table that is not.
    const Json* engraving = rowOf(datSheet("TuoBen", "tuoBen"), 28000001);
    ASSERT_NE(engraving, nullptr);
    EXPECT_EQ(rowText(*engraving, "aptitude"), "C");
    EXPECT_TRUE(datSheet("TuoBen", "noSuchSheet").empty());
    EXPECT_TRUE(datSheet("NoSuchTable", "tuoBen").empty());
}

}  // namespace
}  // namespace devserver::world
