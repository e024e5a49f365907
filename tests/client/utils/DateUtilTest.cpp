/*
 * Runs DateUtil's formatter over a table of templates and arguments, then checks how text is read
 * as a number.
 */
#include "client/sorvell/utils/DateUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using client::sorvell::utils::DateUtil;

TEST(DateUtilTest, FillsPercentDSpecifications) {
    struct Case {
        const char* text;
        std::vector<DateUtil::Arg> args;
        const char* expected;
    };
    // Arguments are used up from left to right, and a specification left without one stays as
    // written. A bare %d adds no padding and keeps the fraction of 1.5.
    const Case cases[] = {
        {"%.3d", {std::string("1")}, "001"},
        {"%.3d", {std::string("1234")}, "1234"},  // the width fills, never cuts
        {"%.3d", {7.0}, "007"},
        {"%3d", {12.0}, "012"},  // width without the point pads the same
        {"%d", {1.5}, "1.5"},
        {"v%.3d.%.3d!", {1.0, 22.0}, "v001.022!"},
        {"%.3d", {}, "%.3d"},  // no arguments: unchanged
        {"no spec", {1.0}, "no spec"},
        {"%s then %d", {1.0, 2.0}, "%s then %d"},  // another letter stops all later filling
        {"%.3d %.3d", {1.0}, "001 %.3d"},
        {"%", {1.0}, "%"},
        {"%.3d", {std::string("x")}, "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtil::format(c.text, c.args), c.expected) << c.text;
    }
}

// Blanks around a number are ignored and an empty text counts as 0, but trailing letters make the
// whole text NaN, not 1.
TEST(DateUtilTest, TextArgumentsReadAsNumbers) {
    EXPECT_EQ(DateUtil::toNumber(" 12 "), 12.0);
    EXPECT_EQ(DateUtil::toNumber(""), 0.0);
    EXPECT_TRUE(std::isnan(DateUtil::toNumber("1a")));
}

}  // namespace
