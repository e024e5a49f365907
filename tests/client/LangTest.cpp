/*
 * Checks how Lang fills numbered placeholders and that its table keeps its texts character for
 * character. The placeholder cases run from a table in which each row brings its own call, since
 * the number and types of arguments differ from row to row. The remaining tests compare chosen
 * table entries, list sizes and the help topics with fixed values, so a change to one of those
 * texts has to be made here too.
 */
#include "client/Lang.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/codec/Json.h"

namespace {

using client::Lang;
using engine::codec::Json;

TEST(LangSubstitute, FillsPlaceholdersByIndex) {
    // A lambda without captures converts to the plain function pointer, so each row can call
    // substitute with its own argument list while the loop below stays the same.
    struct Case {
        std::optional<std::string_view> text;
        std::string expected;
        std::string (*fill)(std::optional<std::string_view>);
    };
    // Missing text gives an empty string, a placeholder without an argument stays, and a spare
    // argument is dropped. Placeholders are filled in index order over the whole text: "{0}" with
    // "{1}" and 8 first becomes "{1}" and then "8". An index gets one turn, so "{0}" filled with
    // "{0}" stays as it is.
    const Case cases[] = {
        {std::nullopt, "", [](auto t) { return Lang::substitute(t); }},
        {std::nullopt, "", [](auto t) { return Lang::substitute(t, 1, 2); }},
        {"提示", "提示", [](auto t) { return Lang::substitute(t); }},
        {"{0}分钟{1}秒", "5分钟9秒", [](auto t) { return Lang::substitute(t, 5, 9); }},
        {"{0}分钟{1}秒", "5分钟9秒",
         [](auto t) {
             // An array as the only argument is spread: 5 fills {0} and 9 fills {1}.
             return Lang::substitute(t, Json::array({5, 9}));
         }},
        {"{0}个{1}级的{2},", "3个40级的{2},", [](auto t) { return Lang::substitute(t, 3, 40); }},
        {"已装备于{0}", "已装备于阿福", [](auto t) { return Lang::substitute(t, "阿福", 7); }},
        {"{0}和{0}", "7和7", [](auto t) { return Lang::substitute(t, 7); }},
        {"{0}", "8", [](auto t) { return Lang::substitute(t, "{1}", 8); }},
        {"{1}{0}", "{1}b", [](auto t) { return Lang::substitute(t, "b"); }},
        {"{0}", "{0}", [](auto t) { return Lang::substitute(t, "{0}"); }},
        {"攻+{0}%", "攻+12%", [](auto t) { return Lang::substitute(t, 12); }},
        {"{0}|{1}|{2}", "0.1|1e+21|true", [](auto t) { return Lang::substitute(t, 0.1, 1e21, true); }},
        {"{0}", "2.5", [](auto t) { return Lang::substitute(t, Json(2.5)); }},
        {"{0}", "1,2",
         [](auto t) {
             // Beside a second argument the array is no longer spread; it is joined with commas
             // into one value for {0}.
             return Lang::substitute(t, Json::array({1, 2}), 3);
         }},
        {"{0}|{1}", "null|1,",
         [](auto t) {
             // A null argument is written as "null", but a null inside a joined array as nothing,
             // which leaves "1,".
             return Lang::substitute(t, Json(nullptr), Json::array({1, nullptr}));
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.fill(c.text), c.expected) << (c.text ? std::string(*c.text) : "(none)");
    }
}

TEST(LangSubstitute, ServesTableTexts) {
    EXPECT_EQ(Lang::FMUTIL_TIME_MS, "{0}分钟{1}秒");
    EXPECT_EQ(Lang::substitute(Lang::CAN_JUAN_SUCC_NAME, "烈焰斩", 3), "烈焰斩碎片之3");
    EXPECT_EQ(Lang::substitute(Lang::DRUSKCELL_VIP, 5), "VIP5才能托管哦");
}

TEST(LangTable, KeepsQuotedTextsExactly) {
    EXPECT_EQ(Lang::GAME_NOTICE_TISHI, "提示");
    EXPECT_EQ(Lang::GAME_NOTICE_EXIT, "要退出游戏吗？");
    // Built from a count, because a run of 19 spaces can't be checked by eye.
    EXPECT_EQ(Lang::CHONGZHISUREPAGE_MONEY, "您的充值面额是" + std::string(19, ' ') + "元");
    // The breaks in this text are carriage returns, while the price title below uses line feeds;
    // the two must not be unified.
    EXPECT_EQ(Lang::WarDataManager_notice_4, "大火腿肉，肥而不腻\r美味可口，吃了会恢\r复10点体力");
    EXPECT_EQ(Lang::RENDAOSHENGJIPAGE_TEXT_3, "   已达到最高等级!");
    EXPECT_EQ(Lang::ITEMICON2_LINGHUN, " 灵魂");
    EXPECT_EQ(Lang::BUYITEMPOPWINDOW_TITLE_5, "原价：\n特价：");
    // One word for the silver currency wherever it stands alone.
    EXPECT_EQ(Lang::ITEMICON2_MIRDA, Lang::COMMON_SILVER_COIN);
    EXPECT_EQ(Lang::ITEMICON2_MIRDA, Lang::ROLEGETVIEW_TIP_5);
    // The size is asserted first, so a shorter list stops the test instead of being read past its
    // end.
    ASSERT_EQ(Lang::FMUTIL_NUMBER.size(), 10u);
    EXPECT_EQ(Lang::FMUTIL_NUMBER[9], "九");
    // The tutorial picks its texts by index.
    ASSERT_EQ(Lang::GUIDEMANAGER_SAIS.size(), 19u);
    EXPECT_EQ(Lang::GUIDEMANAGER_SAIS[8], "点击【确定】让该船员出战。");
    EXPECT_EQ(Lang::GUIDEMANAGER_SAIS[15], "点击选中的武器。");
    EXPECT_EQ(Lang::GUIDEMANAGER_SAIS[18], "礼包里面有不少好东西，以后再仔细看吧，大海的冒险旅程即将开始了。");
}

TEST(LangHelp, GivesAFreshListOfTheTopics) {
    auto first = Lang::HelpItemRender_getHelpData();
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(first.front().name, "战船等级");
    EXPECT_EQ(first.back().name, "活动-掠夺技能");
    for (const auto& topic : first) EXPECT_FALSE(topic.content.empty()) << topic.name;
    // If both calls shared one list, the next one would start with "changed".
    first.front().name = "changed";
    auto second = Lang::HelpItemRender_getHelpData();
    EXPECT_EQ(second.front().name, "战船等级");
}

}  // namespace
