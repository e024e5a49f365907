// The world boss's cell on page "09", on the development pack's art and the manual clock: the
// countdown to the daily battle (its first step at once, then whole seconds, the join button
// and the lit lair at zero), a running battle's minutes, and the auto-battle boxes (ticked as
// the state says, the VIP gate, the rules window and its text, the cancel question).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/displays/qiyu/drusk/DingShangWindow.h"
#include "client/ui/displays/qiyu/drusk/DruskCell.h"
#include "engine/display/TextField.h"
#include "support/RoadFixture.h"
#include "support/StageSearch.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::fire::FirePage;
using client::ui::displays::qiyu::drusk::DingShangWindow;
using client::ui::displays::qiyu::drusk::DruskCell;
using Json = engine::codec::Json;

class DruskCellTest : public testsupport::RoadFixture {
protected:
    DruskCellTest() { packArt = true; }
    void TearDown() override {
        client::GlobalVars::setting() = nullptr;
        RoadFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& store() { return client::croe::GameHandle::getInstance().data(); }

    // Page "09" on the world boss's cell for a captain of level 15.
    void open(int vip, bool autoBoss) {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 15;
        player->vip = vip;
        store().initPlayerData(player);
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->fromObject(Json::object({{"openAutoBoss", autoBoss}}));
        client::GlobalVars::setting() = setting;
        startGame();
        ui()->swapPage(client::ui::data::KLUiType::FIRE_PAGE);
        ASSERT_TRUE(framesUntil([] {
            const FirePage* fire = page<FirePage>();
            return fire && fire->curentPageView() && fire->curentPageView()->drawn();
        }));
        cell = dynamic_cast<DruskCell*>(page<FirePage>()->curentPageView());
        ASSERT_NE(cell, nullptr);
    }
    static void push(const Json& state) {
        auto info = std::make_shared<client::net::data::worldboss::WorldBossOpenInfo>();
        info->fromObject(state);
        client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::DRUSKLAIXI_OPEN, info);
    }
    std::string time() const { return cell->timeText()->text(); }
    bool joinShown() const { return cell->joinButton()->visible(); }
    client::croe::PopNoticeWindow* notice() const { return testsupport::findOn<client::croe::PopNoticeWindow>(root); }

    DruskCell* cell = nullptr;
};

TEST_F(DruskCellTest, TheCountdownStepsAtOnceThenBySecondsAndOpensTheBattleAtZero) {
    open(0, false);
    push(Json::object({{"sec", 3}, {"bossLevel", 30}}));
    EXPECT_EQ(time(), DruskCell::countdownText(3));
    EXPECT_TRUE(cell->countingDown());
    EXPECT_FALSE(joinShown());
    EXPECT_FALSE(cell->litBackground());
    EXPECT_EQ(cell->levelText()->text(), "30");

    waitMs(1050);
    EXPECT_EQ(time(), DruskCell::countdownText(2));
    EXPECT_FALSE(joinShown());

    // Each step drops the fraction of a second it took: the last seconds may take a step more.
    waitMs(3100);
    EXPECT_EQ(time(), DruskCell::startedText());
    EXPECT_FALSE(cell->countingDown());
    EXPECT_TRUE(joinShown());
    EXPECT_TRUE(cell->litBackground());
}

TEST_F(DruskCellTest, ARunningBattleShowsItsMinutesAndTheJoinButton) {
    open(0, false);
    push(Json::object({{"sec", -754}, {"bossLevel", 31}, {"top3Name", "甲、乙、丙"}, {"totalSec", 1570}}));
    EXPECT_EQ(time(), DruskCell::runningText(-754));
    EXPECT_FALSE(cell->countingDown());
    EXPECT_TRUE(joinShown());
    EXPECT_EQ(cell->lastText()->text(), "前三名是：甲、乙、丙。\n开战26分钟后，解救被困的老船长失败");
    // Without the server's switch there are no auto-battle boxes.
    EXPECT_EQ(cell->box(false), nullptr);
    EXPECT_EQ(cell->box(true), nullptr);
}

TEST_F(DruskCellTest, TheBoxesFollowTheStateAndATapAsksAsTheVipLevelAndTheBoxAllow) {
    open(0, true);
    ASSERT_NE(cell->box(false), nullptr);
    ASSERT_NE(cell->box(true), nullptr);
    EXPECT_EQ(cell->vipLevel(), 5);
    struct Case {
        int vip;
        int tuoguan;
        bool gold;
        const char* notice;  // the question or gate shown, or null when the rules window opens
    };
    const Case cases[] = {
        {0, 0, false, "VIP5才能托管哦"}, {4, 0, true, "VIP5才能托管哦"},        {5, 0, false, nullptr},
        {6, 0, true, nullptr},           {6, 1, false, DruskCell::CANCEL_TEXT}, {0, 2, true, DruskCell::CANCEL_TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip) + " " + std::to_string(c.tuoguan) + (c.gold ? " gold" : ""));
        store().player->vip = c.vip;
        push(Json::object({{"sec", 600}, {"bossLevel", 30}, {"tuoguan", c.tuoguan}}));
        EXPECT_EQ(cell->box(false)->selected(), c.tuoguan == 1);
        EXPECT_EQ(cell->box(true)->selected(), c.tuoguan == 2);
        cell->tapBox(c.gold);
        turn();
        if (c.notice) {
            auto* shown = notice();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->text(), c.notice);
            EXPECT_EQ(popUp<DingShangWindow>(), nullptr);
            shown->close();
        } else {
            EXPECT_EQ(notice(), nullptr);
            auto* rules = popUp<DingShangWindow>();
            ASSERT_NE(rules, nullptr);
            EXPECT_TRUE(testsupport::showsText(*rules, "20"));
            rules->closeWindow();
        }
        turn();
    }
}

}  // namespace

namespace {

// The rules open on a blank line and their paragraph, then a blank line, the line asking the
// captains to note what follows, a blank line and the six points; both places of the cost take
// it, and the third point names the training item and the silver.
TEST(DingShangRules, AParagraphThenTheNoteLineAndSixPointsBetweenBlankLines) {
    const std::string text = DingShangWindow::rules(20);
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 11U) << text;
    EXPECT_EQ(lines[0], "");
    EXPECT_NE(lines[1].find("达到20"), std::string::npos);
    EXPECT_NE(lines[1].find("扣除20"), std::string::npos);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "请各位船长注意以下几点：");
    EXPECT_EQ(lines[4], "");
    for (int point = 1; point <= 6; ++point)
        EXPECT_EQ(lines[std::size_t(4 + point)].rfind(std::to_string(point) + ". ", 0), 0U)
            << lines[std::size_t(4 + point)];
    EXPECT_NE(lines[7].find("修炼卷轴"), std::string::npos);
    EXPECT_NE(lines[7].find("银币"), std::string::npos);
}

}  // namespace
