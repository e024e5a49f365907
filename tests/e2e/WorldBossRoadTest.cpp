// The world boss end to end on a headless stage against the local game world, by taps, on the
// world's own clock: a VIP captain of level 20 opens "09" from the home page's battle button
// a minute before the daily battle, reads the last battle's line and its ranking, opts in to
// auto-battle and out again, waits for the battle, joins it on "0502", attacks and watches the
// fight, is back on "0502" with the attack's prize, revives for gold, and once the battle's
// minutes have run out (the development fleets' last attack fells the boss) leaves with the
// summary, back on "09".
#include <gtest/gtest.h>

#include <string>

#include "client/Lang.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/drusk/PaiHangData.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/displays/qiyu/drusk/DamageRankPanel.h"
#include "client/ui/displays/qiyu/drusk/DingShangWindow.h"
#include "client/ui/displays/qiyu/drusk/DruskCell.h"
#include "client/ui/displays/qiyu/drusk/DruskFightPage.h"
#include "client/ui/displays/qiyu/drusk/DruskPaiHangWindow.h"
#include "client/ui/displays/qiyu/drusk/PaiHangListRender.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"
#include "support/LocalTime.h"
#include "support/NewPlayerRoad.h"
#include "support/StageSearch.h"

namespace {

using client::ui::data::DruskManager;
using client::ui::data::drusk::PaiHangData;
using client::ui::displays::bag::LiBaoInfoWindow;
using client::ui::displays::fire::FirePage;
using client::ui::displays::pop::ShowTeamPopWindow;
using namespace client::ui::displays::qiyu::drusk;
using Json = engine::codec::Json;

constexpr int MODULE = 27;
constexpr std::int64_t SECOND_MS = 1000;
constexpr std::int64_t MINUTE_MS = 60 * SECOND_MS;
constexpr int GOLD = 200;

class WorldBossRoadTest : public e2e::NewPlayerRoad {
protected:
    WorldBossRoadTest() {
        packArt = true;
        // The world boss opens from level 13, auto-battle from VIP 5.
        seedPlayer({{"level", 20}, {"vip", 5}, {"yuanbao", GOLD}});
        // The development fleets hit hard enough that by the battle's end this fleet of two
        // attacks is past the first ten.
        seedWorld({{"worldBoss", {{"devDamagePerLevel", 100}}}});
        // A minute before the day's battle at 20:00.
        startWorldClockAt(testsupport::localMs(2026, 3, 12, 19, 59, 0));
    }
    // The world boss's cell, the current one of "09" and drawn.
    DruskCell* cell() {
        auto* fire = page<FirePage>();
        auto* shown = fire ? dynamic_cast<DruskCell*>(fire->curentPageView()) : nullptr;
        return shown && shown->drawn() ? shown : nullptr;
    }
    // "09" by the home page's battle button, on the world boss's cell with a state shown.
    bool openBattleActivities() {
        const std::size_t asked = commands(MODULE, 1).size();
        return tapHomeTool("btnJiZhan") && pageIsUp("09") &&
               framesUntil([&] { return cell() != nullptr && commands(MODULE, 1).size() > asked; }) && settle() &&
               framesUntil([&] { return cell() && cell()->levelText()->text() == "30"; });
    }
    DruskFightPage* fightPage() {
        auto* shown = page<DruskFightPage>();
        return shown && shown->built() ? shown : nullptr;
    }
    // The fight page's three attack buttons as enabled: attack, instant revive, revive with bonus.
    std::string buttons() {
        auto* fight = fightPage();
        if (!fight) return "none";
        std::string states;
        for (auto* button : {fight->attackButton(), fight->reviveButton(), fight->bonusButton()})
            states += button && button->isEnabled() ? "1" : "0";
        return states;
    }
    // The fight page's player line as the last fight state gives it.
    static std::string playerLine(int count) {
        const auto& state = client::ui::data::druskData().tmpPlayerInfo;
        return DruskFightPage::playerLine(count, state ? state->totalDamage : -1);
    }
    int gold() { return data().player ? data().player->yuanbao : -1; }
    // A fight of the world boss played on "07" to its end, back on a new "0502" with the
    // attack's prize: the window of what it gave, closed by its OK.
    void watchFightBackWithThePrize() {
        ASSERT_TRUE(framesUntil([&] { return ui()->nowPageIndex() == "07"; }, 15000));
        for (int s = 0; s < 240 && ui()->nowPageIndex() == "07"; ++s) {
            EXPECT_EQ(popUp<LiBaoInfoWindow>(), nullptr) << "the prize waits for the end of the playback";
            waitMs(500);
            settle();
        }
        ASSERT_TRUE(pageIsUp("0502"));
        ASSERT_TRUE(framesUntil([&] { return popUp<LiBaoInfoWindow>() != nullptr; }));
        auto* prize = popUp<LiBaoInfoWindow>();
        ASSERT_EQ(prize->items().size(), 2u);
        EXPECT_EQ(prize->items()[0].itemid, DruskManager::TRAINING_ITEM);
        EXPECT_EQ(prize->items()[0].quantity, 1);
        EXPECT_EQ(prize->items()[1].itemid, DruskManager::SILVER);
        EXPECT_GT(prize->items()[1].quantity, 1000);
        ASSERT_TRUE(
            tapWhenUp([] { return popUp<LiBaoInfoWindow>() ? popUp<LiBaoInfoWindow>()->okButton() : nullptr; }));
        ASSERT_TRUE(framesUntil([] { return popUp<LiBaoInfoWindow>() == nullptr; }));
        ASSERT_TRUE(framesUntil([&] { return fightPage() != nullptr; }));
    }
    client::croe::PopNoticeWindow* confirmation() {
        const auto open = testsupport::allOn<client::croe::PopNoticeWindow>(*stage);
        return open.empty() ? nullptr : open.back();
    }
};

TEST_F(WorldBossRoadTest, AVipCaptainJoinsTheDailyBattleAttacksRevivesAndSeesTheSummary) {
    reachHomePastTutorial("boss001");
    ASSERT_TRUE(openBattleActivities());

    // Before the battle: the countdown to 20:00, the boss's level, the last battle's line (the
    // development fleets fought it through its thirty minutes), and the auto-battle boxes.
    ASSERT_TRUE(framesUntil([&] { return cell()->countingDown(); }));
    EXPECT_NE(cell()->timeText()->text().find("离开战还有"), std::string::npos) << cell()->timeText()->text();
    EXPECT_FALSE(cell()->joinButton()->visible());
    EXPECT_NE(cell()->lastText()->text().find("前三名是：黑胡子、红发船长、白鲸号。"), std::string::npos)
        << cell()->lastText()->text();
    EXPECT_NE(cell()->lastText()->text().find("开战30分钟后"), std::string::npos);
    ASSERT_NE(cell()->box(false), nullptr);
    ASSERT_NE(cell()->box(true), nullptr);
    EXPECT_FALSE(cell()->box(false)->selected());
    EXPECT_FALSE(cell()->box(true)->selected());

    // The last battle's ranking: its head with the kill, the last hit (the development fleets
    // fought it through its thirty minutes, and their last attack felled it) and the
    // development fleets, the first ten by damage.
    ASSERT_TRUE(tapOn(cell()->lastBattleButton()));
    ASSERT_TRUE(framesUntil([] { return popUp<DruskPaiHangWindow>() != nullptr; }));
    {
        auto* ranking = popUp<DruskPaiHangWindow>();
        EXPECT_EQ(ranking->mode(), DruskManager::PaiHangMode::LAST_BATTLE);
        ASSERT_TRUE(framesUntil([&] { return ranking->list() && ranking->list()->size() > 0; }));
        const auto& rows = ranking->list()->rows();
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows[0].type, PaiHangData::DESC);
        EXPECT_EQ(PaiHangListRender::descText(), PaiHangListRender::killText(30, 1800, "黑胡子"));
        EXPECT_EQ(rows[1].index, 0);
        EXPECT_EQ(rows[1].playerName, "黑胡子") << "whose attack came at the battle's last moment";
        EXPECT_GT(rows[1].level, 0);
        EXPECT_GT(rows[1].hurt, 0);
        EXPECT_EQ(rows[2].index, 1);
        EXPECT_EQ(rows[2].playerName, "黑胡子");
        EXPECT_EQ(rows[11].index, 10);
        for (std::size_t i = 3; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].hurt, rows[i].hurt) << i;
        // A fleet's line-up opens over the window, the last hitter's too.
        const auto lineUpOf = [&](std::size_t row) -> engine::display::DisplayObject* {
            auto* shown = popUp<DruskPaiHangWindow>();
            auto* at = shown && shown->list() ? cellOf(*shown->list(), row) : nullptr;
            return at ? testsupport::findOn<client::ui::components::KLButton>(*at) : nullptr;
        };
        ASSERT_TRUE(tapWhenUp([&] { return lineUpOf(2); }));
        ASSERT_TRUE(waitFor([] { return ShowTeamPopWindow::open() != nullptr; }));
        EXPECT_EQ(commands(9, 5), (std::vector<Json>{{{"serverid", 1001}, {"playerid", 800001}}}));
        ShowTeamPopWindow::open()->closeWindow();
        ASSERT_TRUE(framesUntil([] { return ShowTeamPopWindow::open() == nullptr; }));
        ASSERT_TRUE(tapWhenUp([&] { return lineUpOf(1); }));
        ASSERT_TRUE(waitFor([] { return ShowTeamPopWindow::open() != nullptr; }));
        EXPECT_EQ(commands(9, 5).size(), 2u);
        EXPECT_EQ(commands(9, 5).back(), (Json{{"serverid", 1001}, {"playerid", 800001}}));
        ShowTeamPopWindow::open()->closeWindow();
        ASSERT_TRUE(framesUntil([] { return ShowTeamPopWindow::open() == nullptr; }));
        ranking = popUp<DruskPaiHangWindow>();
        ASSERT_NE(ranking, nullptr);
        ranking->closeWindow();
        ASSERT_TRUE(framesUntil([] { return popUp<DruskPaiHangWindow>() == nullptr; }));
    }
    EXPECT_EQ(commands(MODULE, 5).size(), 1u);

    // A VIP opts in: the rules window, its OK sends the opt-in; the box shows it once the
    // next state says so (the page asks again each time it comes up).
    ASSERT_TRUE(tapOn(cell()->box(false)));
    ASSERT_TRUE(framesUntil([] { return popUp<DingShangWindow>() != nullptr; }));
    EXPECT_TRUE(testsupport::showsText(*popUp<DingShangWindow>(), DingShangWindow::rules(20)))
        << "the rules with the table's cost";
    EXPECT_FALSE(cell()->box(false)->selected()) << "a tap alone ticks nothing";
    ASSERT_TRUE(tapWhenUp([] { return popUp<DingShangWindow>() ? popUp<DingShangWindow>()->okButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return commands(MODULE, 11).size() == 1; }));
    EXPECT_EQ(commands(MODULE, 11)[0], (Json{{"type", "apply"}}));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(openBattleActivities());
    ASSERT_TRUE(framesUntil([&] { return cell() && cell()->box(false)->selected(); }));
    EXPECT_FALSE(cell()->box(true)->selected());
    // A tap on the ticked box asks first; its OK opts out again.
    ASSERT_TRUE(tapOn(cell()->box(false)));
    ASSERT_TRUE(framesUntil([&] { return confirmation() != nullptr && confirmation()->okButton(); }));
    EXPECT_TRUE(testsupport::showsText(*confirmation(), DruskCell::CANCEL_TEXT));
    ASSERT_TRUE(tapWhenUp([&] { return confirmation() ? confirmation()->okButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return commands(MODULE, 11).size() == 2; }));
    EXPECT_EQ(commands(MODULE, 11)[1], (Json{{"type", "cancel"}}));
    ASSERT_TRUE(settle());

    // Half a minute before the battle "09" comes up again and counts down from the new state;
    // the world's clock goes to a minute past 20:00 (every development fleet has attacked),
    // and the cell's countdown runs to its end.
    stepWorldClock(30 * SECOND_MS);
    ASSERT_TRUE(openBattleActivities());
    ASSERT_TRUE(cell()->countingDown());
    EXPECT_FALSE(cell()->box(false)->selected());
    stepWorldClock(90 * SECOND_MS);
    waitMs(30500);
    ASSERT_TRUE(framesUntil([&] { return cell()->joinButton()->visible(); }));
    EXPECT_EQ(cell()->timeText()->text(), DruskCell::startedText());
    EXPECT_FALSE(cell()->countingDown());
    EXPECT_TRUE(cell()->litBackground());

    // Joined: "0502" enters the fight; the boss worn down by the development fleets, the live
    // ranking of the first ten by damage, and the attack ready.
    ASSERT_TRUE(
        tapWhenUp([&]() -> engine::display::DisplayObject* { return cell() ? cell()->joinButton() : nullptr; }));
    ASSERT_TRUE(pageIsUp("0502"));
    ASSERT_TRUE(framesUntil([&] { return fightPage() && buttons() == "100"; }));
    EXPECT_EQ(commands(MODULE, 2).size(), 1u);
    EXPECT_EQ(fightPage()->maxHp(), 1000000);
    EXPECT_LT(fightPage()->hp(), 1000000);
    EXPECT_GT(fightPage()->hp(), 0);
    EXPECT_EQ(fightPage()->reviveText()->text(), DruskFightPage::READY);
    EXPECT_EQ(fightPage()->playerText()->text(), DruskFightPage::playerLine(0, 0));
    ASSERT_TRUE(framesUntil([&] { return fightPage()->rankPanel() && !fightPage()->rankPanel()->rows().empty(); }));
    ASSERT_EQ(fightPage()->rankPanel()->rows().size(), 10u);
    EXPECT_EQ(fightPage()->rankPanel()->lines()[0][0], "1.黑胡子");

    // An attack: the fight plays on "07", its prize held until the end, back on "0502".
    ASSERT_TRUE(tapOn(fightPage()->attackButton()));
    ASSERT_TRUE(waitFor([&] { return commands(MODULE, 3).size() == 1; }));
    EXPECT_EQ(commands(MODULE, 3)[0], (Json{{"type", "0"}}));
    ASSERT_NO_FATAL_FAILURE(watchFightBackWithThePrize());
    // The new page asked again: one attack made, the fleet waits its revive time.
    ASSERT_TRUE(framesUntil([&] { return buttons() == "011"; }));
    EXPECT_EQ(commands(MODULE, 2).size(), 2u);
    EXPECT_EQ(fightPage()->playerText()->text(), playerLine(1));
    EXPECT_NE(fightPage()->reviveText()->text().find("复活剩余时间："), std::string::npos);
    EXPECT_EQ(fightPage()->priceText()->text(), "10");
    ASSERT_NE(fightPage()->rankPanel(), nullptr);
    // The development fleets' attacks that came with the fight roll into the log, a line a
    // second from the bottom row up.
    waitMs(4100);
    for (const auto& row : fightPage()->logRows())
        EXPECT_NE(row.find("船队第1次攻击，伤"), std::string::npos) << "'" << row << "'";

    // An instant revive for 8 gold attacks at once.
    const int before = gold();
    ASSERT_TRUE(tapOn(fightPage()->reviveButton()));
    ASSERT_TRUE(waitFor([&] { return commands(MODULE, 3).size() == 2; }));
    EXPECT_EQ(commands(MODULE, 3)[1], (Json{{"type", "1"}}));
    ASSERT_NO_FATAL_FAILURE(watchFightBackWithThePrize());
    EXPECT_EQ(gold(), before - DruskFightPage::REVIVE_GOLD);
    ASSERT_TRUE(framesUntil([&] { return buttons() == "011"; }));
    EXPECT_EQ(fightPage()->playerText()->text(), playerLine(2));
    const int damage = client::ui::data::druskData().tmpPlayerInfo->totalDamage;
    EXPECT_GT(damage, 0);

    // The battle's thirty minutes run out: the next command brings its end, which leaves the
    // fight for "09" with the summary of a fleet past the first ten.
    stepWorldClock(30 * MINUTE_MS);
    ASSERT_TRUE(tapOn(fightPage()->quitButton()));
    ASSERT_TRUE(pageIsUp("09"));
    ASSERT_TRUE(framesUntil([] { return popUp<DruskPaiHangWindow>() != nullptr; }));
    auto* summary = popUp<DruskPaiHangWindow>();
    EXPECT_EQ(summary->mode(), DruskManager::PaiHangMode::SUMMARY);
    ASSERT_TRUE(framesUntil([&] { return summary->list() && summary->list()->size() > 0; }));
    const auto& rows = summary->list()->rows();
    EXPECT_EQ(rows[0].type, PaiHangData::WORLD_BOSS_DESC);
    ASSERT_EQ(rows.size(), 12u) << "the head, the last hit and the first ten";
    EXPECT_EQ(PaiHangListRender::summaryText(), PaiHangListRender::killText(30, 1800, "黑胡子"));
    EXPECT_EQ(rows[1].index, 0);
    EXPECT_EQ(rows[1].playerName, "黑胡子") << "the development fleets' last attack felled the boss";
    EXPECT_EQ(rows[2].index, 1);
    EXPECT_EQ(rows[2].playerName, "黑胡子");
    ASSERT_NE(client::ui::data::druskData().worldBossSummaryData, nullptr);
    EXPECT_GT(client::ui::data::druskData().worldBossSummaryData->rank, DruskManager::PRIZE_PLACES);
    EXPECT_EQ(client::ui::data::druskData().worldBossSummaryData->count, 2);
    EXPECT_EQ(client::ui::data::druskData().worldBossSummaryData->damage, damage);
    summary->closeWindow();
    ASSERT_TRUE(framesUntil([] { return popUp<DruskPaiHangWindow>() == nullptr; }));
    // "09" counts down to tomorrow's battle again; the fight was left for good.
    ASSERT_TRUE(framesUntil([&] { return cell() && cell()->countingDown(); }));
    EXPECT_EQ(ui()->nowPageIndex(), "09");
    EXPECT_FALSE(cell()->joinButton()->visible());
    EXPECT_FALSE(client::ui::data::druskData().tmpPlayerDamageInfo.has_value());
    EXPECT_GE(commands(MODULE, 8).size(), 1u);
}

}  // namespace
