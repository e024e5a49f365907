/*
 * Checks the KLUtil helpers that turn seconds into texts, follow key paths through JSON, convert
 * lengths by screen density and count bytes in a charset, and checks when Debug writes a trace
 * line. Most of these are plain calls with fixed results. The length conversion keeps a factor
 * between calls and depends on Constants, so its tests reset both before and after. Trace output
 * is observed by swapping the global sink for the length of a test.
 */
#include "client/common/KLUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/Debug.h"
#include "client/utils/AppConfig.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"

namespace {

using client::common::Debug;
using client::common::KLUtil;
using client::utils::AppConfig;
using engine::codec::Json;
using engine::core::Trace;

// Captures trace lines for the life of the test.
class TraceCapture {
public:
    // The sink points at this object, so a capture must stay where it was built and be destroyed
    // before the sink it replaced goes away.
    TraceCapture() : _previous(Trace::setSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~TraceCapture() { Trace::setSink(std::move(_previous)); }
    std::vector<std::string> lines;

private:
    Trace::Sink _previous;
};

TEST(KLUtilTime, HowLongAgo) {
    // The values sit on both sides of each change of unit. Parts of a unit are cut off, so 3599 /
    // 60 gives 59 minutes, and zero or a negative time reads as one second.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "1秒前"},      {-5, "1秒前"},       {59, "59秒前"},   {60, "1分钟前"},    {3599, "59分钟前"},
        {3600, "1小时前"}, {86399, "23小时前"}, {86400, "1天前"}, {864000, "10天前"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(KLUtil::getPopularFormatTimeString(seconds), text) << seconds;
}

TEST(KLUtilTime, ClockAndChineseTexts) {
    EXPECT_EQ(KLUtil::getFormatTime(3725), "01:02:05");
    // Hours do not wrap at a day: 360000 / 3600 = 100.
    EXPECT_EQ(KLUtil::getFormatTime(360000), "100:00:00");
    EXPECT_EQ(KLUtil::getFormatTime(0), "00:00:00");
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(KLUtil::getFormatTimeCn(90061), "1天1小时1分钟1秒");
    EXPECT_EQ(KLUtil::getFormatTimeCn(59), "0天0小时0分钟59秒");
    // This form leaves out whole hours and days: 3725 - 3600 = 125 seconds, which is 2 minutes and
    // 5 seconds.
    EXPECT_EQ(KLUtil::getFormatTimeCn2(3725), "2分钟5秒");
    EXPECT_EQ(KLUtil::getFormatTimeCn2(90061), "1分钟1秒");
}

TEST(KLUtilLookup, WalksKeyPaths) {
    Json row = Json::parse(R"({"12": {"name": "阿福", "lv": 0, "tag": ""}, "a": null, "b": {"c": false},
                               "list": [10, 20]})");
    TraceCapture capture;
    // A number in the path matches an object key written as text, here "12".
    const Json* name = KLUtil::getFromObject(&row, Json::array({12, "name"}));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, "阿福");
    // Zero, empty text and false are found values; only a null pointer means that nothing is
    // there.
    EXPECT_EQ(*KLUtil::getFromObject(&row, "12.lv"), 0);
    EXPECT_EQ(*KLUtil::getFromObject(&row, "12.tag"), "");
    EXPECT_EQ(*KLUtil::getFromObject(&row, "b.c"), false);
    EXPECT_EQ(*KLUtil::getFromObject(&row, "list.1"), 20);
    EXPECT_EQ(KLUtil::getFromObject(&row, "b.missing"), nullptr);
    EXPECT_EQ(KLUtil::getFromObject(&row, "12.name.deeper"), nullptr);
    EXPECT_EQ(KLUtil::getFromObject(static_cast<const Json*>(nullptr), "a"), nullptr);
    // A null path has no steps, so the row itself comes back.
    EXPECT_EQ(KLUtil::getFromObject(&row, Json()), &row);
    EXPECT_TRUE(capture.lines.empty());

    // The key a exists but holds null, so the walk cannot go on to b and reports where it stopped.
    // The misses above were silent.
    EXPECT_EQ(KLUtil::getFromObject(&row, "a.b"), nullptr);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0], "Warning：getFromObject：找不到a");
}

TEST(KLUtilLookup, ReachesRowsForChanges) {
    Json row = Json::parse(R"({"Role": {"10000001": {"name": "x"}}})");
    // The pointer leads into row itself, so a change made through it shows up in row.
    Json* found = KLUtil::getFromObject(&row, Json::array({"Role", 10000001}));
    ASSERT_NE(found, nullptr);
    (*found)["id"] = 10000001;
    EXPECT_EQ(row["Role"]["10000001"]["id"], 10000001);
}

TEST(KLUtilNumbers, ConvertLengths) {
    client::utils::Constants::reset();
    KLUtil::reset();
    client::utils::Constants::DeviceDPI = 163;
    client::utils::Constants::RatioDPI = 326.0 / 163;
    // The ratio is 326 / 163 = 2, and 100 / 2 = 50.
    EXPECT_DOUBLE_EQ(KLUtil::numberDPITrans(100), 50);
    // The factor is kept for the run once worked out.
    client::utils::Constants::RatioDPI = 1;
    EXPECT_DOUBLE_EQ(KLUtil::numberDPITrans(100), 50);
    // This conversion goes by DeviceDPI: 72 * 163 / 72 = 163.
    EXPECT_DOUBLE_EQ(KLUtil::numberDPITransPC(72), 163);
    KLUtil::reset();
    client::utils::Constants::reset();
}

TEST(KLUtilNumbers, ACallBeforeTheRatioIsSetKeepsNothing) {
    client::utils::Constants::reset();
    KLUtil::reset();
    // Without a ratio the length comes back unchanged. Had that factor been kept, the call after
    // the ratio is set would still give 100 instead of 50.
    EXPECT_DOUBLE_EQ(KLUtil::numberDPITrans(100), 100);
    client::utils::Constants::DeviceDPI = 163;
    client::utils::Constants::RatioDPI = 326.0 / 163;
    EXPECT_DOUBLE_EQ(KLUtil::numberDPITrans(100), 50);
    KLUtil::reset();
    client::utils::Constants::reset();
}

TEST(KLUtilText, CountsBytesAndNamesDigits) {
    EXPECT_EQ(KLUtil::getStringBytesLength("abc", "gb2312"), 3);
    // Two bytes for each Chinese character and one for each letter: 4 + 2 = 6.
    EXPECT_EQ(KLUtil::getStringBytesLength("船长ab", "gb2312"), 6);
    EXPECT_EQ(KLUtil::getStringBytesLength("", "gb2312"), 0);
    // A character outside the set is written as one "?".
    EXPECT_EQ(KLUtil::getStringBytesLength("a\U0001F600", "gb2312"), 2);
    // An unknown charset falls back to the UTF-8 length, three bytes for this character.
    EXPECT_EQ(KLUtil::getStringBytesLength("船", "no-such-charset"), 3);
    EXPECT_EQ(KLUtil::getCapitalNum(0), "零");
    EXPECT_EQ(KLUtil::getCapitalNum(7), "七");
    // 10 and -1 lie outside the ten digits and get the character for zero.
    EXPECT_EQ(KLUtil::getCapitalNum(10), "零");
    EXPECT_EQ(KLUtil::getCapitalNum(-1), "零");
}

TEST(DebugTrace, WritesOnlyWhileTheDebugFlagIsOff) {
    TraceCapture capture;
    bool saved = AppConfig::isDebug;
    AppConfig::isDebug = true;
    Debug::fmTrace("quiet", Debug::HIGH_LEVEL);
    Debug::fmTrace("quiet");
    EXPECT_TRUE(capture.lines.empty());
    AppConfig::isDebug = false;
    Debug::fmTrace("cmd.php?moduleId=1&token=abc123", Debug::HIGH_LEVEL);
    // Put back before the assertions, because a failed ASSERT returns at once and would leave the
    // flag changed for later tests.
    AppConfig::isDebug = saved;
    ASSERT_EQ(capture.lines.size(), 1u);
    // The line keeps the harmless parameter, but the token's value must not appear in it.
    EXPECT_EQ(capture.lines[0].find("abc123"), std::string::npos);
    EXPECT_NE(capture.lines[0].find("moduleId=1"), std::string::npos);
}

}  // namespace
