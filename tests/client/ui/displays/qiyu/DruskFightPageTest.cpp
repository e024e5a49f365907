// The world boss's fight page "0502" on the development pack's art and the manual clock, driven
// by pushed replies (no command client: the requests only trace): the buttons by the fight
// state, the revive wait, the buttons after a refused attack, the rolling attack log and the
// live ranking, and what the page shows again when it is built anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/qiyu/drusk/DamageRankPanel.h"
#include "client/ui/displays/qiyu/drusk/DruskFightPage.h"
#include "engine/display/TextField.h"
#include "support/RoadFixture.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::drusk::DruskFightPage;
using Json = engine::codec::Json;
namespace worldboss = client::net::data::worldboss;

// Drives the fight page by pushing records to its UI keys and reading back its buttons, texts, log
// rows and ranking. A test opens the page, pushes a state, and lets the manual clock run where the
// page moves by time, as in the revive countdown and the log. The page takes a pushed state over
// within the push itself, so buttons and texts can be checked with no frame in between. The
// manager behind druskData() outlives a page, which lets a rebuilt page show the old state; its
// kept records are therefore cleared before and after a test.
class DruskFightPageTest : public testsupport::RoadFixture {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the flag
    // is already in place when RoadFixture::SetUp runs.
    DruskFightPageTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        auto& drusk = client::ui::data::druskData();
        // These records live in the shared manager, not in the page. One left over from another
        // test would be shown by the next page that opens, so they go before startGame().
        drusk.tmpPlayerInfo.reset();
        drusk.tmpDamageRankData.reset();
        drusk.tmpPlayerDamageInfo.reset();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 30;
        client::croe::GameHandle::getInstance().data().initPlayerData(player);
        startGame();
    }
    void TearDown() override {
        // Cleared before the base fixture is torn down, so that nothing pushed here reaches a
        // later test in the same process.
        auto& drusk = client::ui::data::druskData();
        drusk.tmpPlayerInfo.reset();
        drusk.tmpDamageRankData.reset();
        drusk.tmpPlayerDamageInfo.reset();
        RoadFixture::TearDown();
    }
    DruskFightPage& open() {
        ui()->swapPage(client::ui::data::KLUiType::DRUSK_FIGHT_PAGE);
        // The page can exist before its parts are built, so the wait asks for both. Callers use
        // the buttons and fields right after open() returns.
        EXPECT_TRUE(framesUntil([] { return page<DruskFightPage>() && page<DruskFightPage>()->built(); }));
        return *page<DruskFightPage>();
    }
    // The record type is deduced from the key, so a key cannot be paired with a record of another
    // type. The JSON passes through fromObject, which means that any limits the record sets on its
    // fields apply here too.
    template <class Record>
    static void push(const ClientDataType::UiKey<Record>& key, const Json& object) {
        auto record = std::make_shared<Record>();
        record->fromObject(object);
        client::croe::GameHandle::getInstance().sendDataToUI(key, record);
    }
    // Just the wait and the number of purchases vary. The rest is fixed, and tests rely on it:
    // count 3, total damage 4200, and boss health 25000 of 100000.
    static void state(int cd, int buyCount = 0) {
        push(ClientDataType::DRUSKLAIXI_ENTERFIGHT, Json::object({{"cd", cd},
                                                                  {"count", 3},
                                                                  {"buyCount", buyCount},
                                                                  {"totalDamage", 4200},
                                                                  {"bossMaxHp", 100000},
                                                                  {"bossCurHp", 25000}}));
    }
    // The damage follows the count, so lines of one name differ in text: count 3 gives damage 300.
    // The health of 20000 differs on purpose from the 25000 in state(), which shows that an attack
    // line also moves the boss's health.
    static void attackLine(const std::string& name, int count) {
        push(ClientDataType::DRUSKLAIXI_PLAYERINFO,
             Json::object({{"name", name}, {"count", count}, {"hp", 20000}, {"damage", 100 * count}}));
    }
    // Takes the expected text from the record's own line(), so the log tests check which line
    // stands in which row and not its wording. Health is left out here, so a match also means that
    // the text does not depend on it.
    static std::string lineOf(const std::string& name, int count) {
        worldboss::WorldBossAttackInfo info;
        info.fromObject(Json::object({{"name", name}, {"count", count}, {"damage", 100 * count}}));
        return info.line();
    }
};

TEST_F(DruskFightPageTest, TheButtonsFollowTheReviveWait) {
    DruskFightPage& fight = open();
    struct Case {
        int cd;
        int buyCount;
        bool attack;
        const char* revive;
        const char* price;
    };
    // A wait of zero or less means ready: 0 and -3 both enable the attack, 25 blocks it. The price
    // rises by five per purchase: 10, 15 and 20 for 0, 1 and 2. The rows run on one page, so the
    // last one also shows it going from ready back to waiting.
    const Case cases[] = {
        {0, 0, true, DruskFightPage::READY, "10"},
        {-3, 1, true, DruskFightPage::READY, "15"},
        {25, 2, false, "复活剩余时间：25秒", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cd);
        state(c.cd, c.buyCount);
        EXPECT_EQ(fight.attackButton()->isEnabled(), c.attack);
        // Revive and bonus are open exactly while the attack is not, so one flag in the table
        // covers the three buttons. Quit stays open in both states.
        EXPECT_EQ(fight.reviveButton()->isEnabled(), !c.attack);
        EXPECT_EQ(fight.bonusButton()->isEnabled(), !c.attack);
        EXPECT_TRUE(fight.quitButton()->isEnabled());
        EXPECT_EQ(fight.reviveText()->text(), c.revive);
        EXPECT_EQ(fight.priceText()->text(), c.price);
    }
    // The 3 and the 4200 are the fixed count and total damage from state().
    EXPECT_EQ(fight.playerText()->text(), DruskFightPage::playerLine(3, 4200));
    EXPECT_EQ(fight.hp(), 25000);
    EXPECT_EQ(fight.maxHp(), 100000);
}

TEST_F(DruskFightPageTest, TheReviveWaitCountsDownAndFreesTheAttack) {
    DruskFightPage& fight = open();
    // Two seconds is the shortest wait with a count between the start and the ready text.
    state(2);
    EXPECT_EQ(fight.reviveText()->text(), DruskFightPage::reviveLine(2));
    // Just past one second, so one count has been taken and the text goes from 2 to 1 while the
    // attack is still blocked.
    waitMs(1050);
    EXPECT_EQ(fight.reviveText()->text(), DruskFightPage::reviveLine(1));
    EXPECT_FALSE(fight.attackButton()->isEnabled());
    // Each step drops the fraction of a second it took: the last second may take a step more.
    waitMs(2100);
    // No further state is pushed: the page reaches zero by its own clock and must then switch the
    // text and both buttons by itself.
    EXPECT_EQ(fight.reviveText()->text(), DruskFightPage::READY);
    EXPECT_TRUE(fight.attackButton()->isEnabled());
    EXPECT_FALSE(fight.reviveButton()->isEnabled());
}

TEST_F(DruskFightPageTest, ARefusedAttackGivesTheButtonsBackFromTheLastState) {
    DruskFightPage& fight = open();
    state(0);
    // The attack blocks both buttons and raises the busy overlay at once, before any reply, so a
    // second attack cannot be started from them meanwhile.
    fight.attack(client::ui::data::DruskManager::FIGHT);
    EXPECT_FALSE(fight.attackButton()->isEnabled());
    EXPECT_FALSE(fight.reviveButton()->isEnabled());
    EXPECT_TRUE(client::ui::components::Loading::isLoading());
    // The refusal takes the busy overlay down and brings no state.
    client::ui::components::Loading::hideLoading();
    // The page has to notice by its own clock that the overlay is gone. It then falls back on the
    // last state, whose wait was 0, so the attack opens and the revive stays shut.
    waitMs(1100);
    EXPECT_TRUE(fight.attackButton()->isEnabled());
    EXPECT_FALSE(fight.reviveButton()->isEnabled());
}

TEST_F(DruskFightPageTest, TheLogRollsALineASecondAndTheRankingShowsTheLargestDamageFirst) {
    DruskFightPage& fight = open();
    state(0);
    // Fewer lines than rows: all shown at the next second, from the top.
    attackLine("甲", 1);
    // A name with markup in it has to reach the row just as line() renders it.
    attackLine("<b>乙</b>", 1);
    waitMs(1100);
    EXPECT_EQ(fight.logRows()[0], lineOf("甲", 1));
    EXPECT_EQ(fight.logRows()[1], lineOf("<b>乙</b>", 1));
    // 20000 comes with the attack lines; the state pushed before them said 25000.
    EXPECT_EQ(fight.hp(), 20000);

    // More lines than rows: one rolls in at the bottom each second, oldest first.
    for (int count = 2; count <= 7; ++count) attackLine("丙", count);
    waitMs(1100);
    // LOG_LINES - 2 is the bottom row in sight, because the last index is the parking place that
    // the next test looks at.
    const std::string first = fight.logRows()[DruskFightPage::LOG_LINES - 2];
    waitMs(1000);
    const std::string second = fight.logRows()[DruskFightPage::LOG_LINES - 2];
    EXPECT_NE(first, second);
    // The line that was at the bottom a second ago now stands one row higher, so the log moved by
    // a single row. The counts 2 to 7 make the texts differ, so equal text means the same line.
    EXPECT_EQ(fight.logRows()[DruskFightPage::LOG_LINES - 3], first);

    // The smaller damage is sent first, so the order 900 before 10 must come from the client's
    // sorting. The place is then put in front of the name, as in "1.大".
    push(ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG,
         Json::object({{"ranks", Json::array({Json::object({{"name", "小"}, {"level", 20}, {"damage", 10}}),
                                              Json::object({{"name", "大"}, {"level", 40}, {"damage", 900}})})}}));
    ASSERT_NE(fight.rankPanel(), nullptr);
    const auto& lines = fight.rankPanel()->lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"1.大", "40", "900"}));
    EXPECT_EQ(lines[1], (std::vector<std::string>{"2.小", "20", "10"}));
}

// A line rolling in moves every row up a slot: the top row slides up out of the log in sight
// (the clip hides it as it goes), and the new bottom row comes in unseen and shows once it rests.
TEST_F(DruskFightPageTest, ARollSlidesTheTopRowUpOutOfTheLogAndShowsTheBottomRowAtRest) {
    DruskFightPage& fight = open();
    state(0);
    // These four lines have to be in place before the top row is taken below, so that the fifth
    // line is the one that sets off the roll.
    for (int count = 1; count <= 4; ++count) attackLine("丙", count);
    waitMs(1100);
    // The last index holds a row outside the log. It is parked above the top row, not below the
    // bottom one, which is where a leaving row ends up.
    constexpr int PARKING = DruskFightPage::LOG_LINES - 1;
    // The pointer follows one field through the roll, whatever index it has later. Its text and
    // heights are copied now because the field itself moves.
    engine::display::TextField* top = fight.logField(0);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->visible());
    const std::string topLine = top->text();
    const float topY = top->y();
    const float parkingY = fight.logField(PARKING)->y();
    // Heights grow downward, so the smaller value is the higher place.
    ASSERT_LT(parkingY, topY);

    attackLine("丙", 5);
    // Caught in mid-slide: the old top row must lie strictly between its first height and the
    // parking height, still visible and with its text unchanged.
    waitMs(250);
    EXPECT_TRUE(top->visible()) << "the top row is seen leaving";
    EXPECT_EQ(top->text(), topLine);
    EXPECT_LT(top->y(), topY);
    EXPECT_GT(top->y(), parkingY) << "half way up";
    ASSERT_NE(fight.logField(PARKING - 1), nullptr);
    EXPECT_FALSE(fight.logField(PARKING - 1)->visible()) << "the new line is unseen while it moves";

    // 750 ms after the fifth line the slide is over. The old top field is now found at the parking
    // index, at exactly the parking height, so the same object is kept for reuse and not replaced.
    waitMs(500);
    EXPECT_EQ(fight.logField(PARKING), top);
    EXPECT_EQ(top->y(), parkingY);
    EXPECT_TRUE(fight.logField(PARKING - 1)->visible());
}

TEST_F(DruskFightPageTest, ANewPageShowsTheKeptStateAtOnce) {
    open();
    // One purchase gives the price of 15 checked below, and a wait of 25 leaves plenty of time for
    // the page change.
    state(25, 1);
    push(ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG,
         Json::object({{"ranks", Json::array({Json::object({{"name", "大"}, {"level", 40}, {"damage", 900}})})}}));
    ui()->swapPage(client::ui::data::KLUiType::FIRE_PAGE);
    // The old page must be gone first, otherwise open() could hand back that page instead of a new
    // one.
    ASSERT_TRUE(framesUntil([] { return page<DruskFightPage>() == nullptr; }));
    // Nothing is pushed after this point, so what the new page shows comes from the records the
    // manager kept.
    DruskFightPage& again = open();
    // Six bytes are the first two characters in UTF-8. The seconds are left out of the comparison
    // because the wait may have run on during the page change.
    EXPECT_EQ(again.reviveText()->text().substr(0, 6), std::string("复活剩余时间：").substr(0, 6));
    EXPECT_FALSE(again.attackButton()->isEnabled());
    EXPECT_EQ(again.priceText()->text(), "15");
    ASSERT_NE(again.rankPanel(), nullptr);
    EXPECT_EQ(again.rankPanel()->lines().size(), 1U);
}

}  // namespace
