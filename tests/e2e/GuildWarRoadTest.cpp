// The guild's daily war end to end on a headless stage against the shipped local world, by
// taps, as a tester starts it (a captain who may found a guild, a founded guild of the level the
// war opens at, the activities' clock at the day's sign-up hour): a captain founds a guild and
// opens its war page from the hub, signs up and spends war tokens; at the formation hour he
// orders the teams on the formation page; he waits for the fight on the world's countdown; once
// the fight hour has passed he claims the prize, watches the replay from the prize window to its
// end, reads today's standings, and on the spoils page hands chests to himself and reads the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "engine/display/Scale9Image.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/family/chuangguan/FamilyBuZhenPage.h"
#include "client/ui/displays/family/chuangguan/FamilyChuangGuanPage.h"
#include "client/ui/displays/family/chuangguan/FamilyFenPeiPop.h"
#include "client/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilySelectMemberPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinJILuPopWindow.h"
#include "client/ui/displays/family/chuangguan/FamilyZhanLiPinPage.h"
#include "client/ui/displays/family/familyFight/FFFightPage.h"
#include "client/utils/Constants.h"
#include "support/GuildRoad.h"
#include "support/LocalTime.h"
#include "support/StageSearch.h"

namespace {

using client::ui::components::ItemIcon2;
using client::ui::components::KLButton;
using namespace client::ui::displays::family;
using namespace client::ui::displays::family::chuangguan;
using client::ui::displays::family::familyFight::FFFightPage;

constexpr std::int64_t MINUTE_MS = 60LL * 1000;
constexpr int GUILD = 34;
constexpr long long WAR_CHEST = 23010001;

class GuildWarRoadTest : public e2e::GuildRoad {
protected:
    GuildWarRoadTest() {
        packArt = true;
        services.tester.devCrew = false;
        services.tester.startLevel = 20;
        services.tester.startVip = 2;
        services.tester.startGold = 1000;
        services.tester.guildLevel = 3;
        services.tester.activityClock = devserver::world::TesterOptions::parseActivityTime("18:20");
        startWorldClockAt(testsupport::localMs(2026, 3, 12, 12));
    }
    engine::display::DisplayObject* backButton() const override {
        if (auto* p = page<FamilyChuangGuanPage>()) return p->backButton();
        if (auto* p = page<FamilyZhanLiPinPage>()) return p->backButton();
        return nullptr;
    }
    static FamilyChuangGuanPage* war() { return page<FamilyChuangGuanPage>(); }
    // A list's cell of a row once the list has laid out its rows, as a frame does before it draws.
    client::ui::kit::Cell* shownCell(client::ui::kit::ListBase& list, int row) {
        engine::testing::validateAll(*stage);
        return list.cellAt(row);
    }
    static std::string timeTip() { return war() && war()->timeTip() ? war()->timeTip()->text() : std::string(); }
    // Where an object is drawn on the stage.
    engine::display::Rectangle onStage(engine::display::DisplayObject& object) {
        engine::testing::validateAll(*stage);
        return object.boundsIn(nullptr);
    }
    static bool inside(const engine::display::Rectangle& inner, const engine::display::Rectangle& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    }
};

// The hours the world runs the war at are the ones the war page prints: its texts are fixed in
// the client, so the shipped world keeps to them.
TEST(GuildWarHoursTest, TheShippedWorldRunsTheWarAtTheHoursItsPageNames) {
    std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
    const testsupport::Json war = testsupport::Json::parse(in)["guildWar"];
    const auto minuteOf = [](const std::string& text) {
        return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
    };
    EXPECT_EQ(war["formationAt"], minuteOf(FamilyChuangGuanPage::SIGN_UP_TIME));
    EXPECT_EQ(war["closeAt"], minuteOf(FamilyChuangGuanPage::FORMATION_END));
    EXPECT_EQ(war["fightAt"], minuteOf(FamilyChuangGuanPage::FIGHT_TIME));
}

TEST_F(GuildWarRoadTest, ALeaderSignsUpOrdersTheTeamsWatchesClaimsAndHandsOutTheChests) {
    reachHomePastTutorial("war001");
    foundGuild();

    // 18:20 on the activities' clock: sign-up, then two tokens on HP.
    openFromHub(FamilyContent::STAGE_CHALLENGE, "0513");
    ASSERT_TRUE(framesUntil([] { return war() && war()->mode() == FamilyChuangGuanPage::TYPE_BAOMING; }));
    EXPECT_EQ(timeTip(), FamilyChuangGuanPage::SIGN_UP_TIME);
    ASSERT_TRUE(tapWhenUp([] { return war()->mainBtn(); }));
    ASSERT_TRUE(framesUntil([] { return war()->mode() == FamilyChuangGuanPage::TYPE_ADDBUFF_VIEW; }));
    settle();
    EXPECT_EQ(timeTip(), FamilyChuangGuanPage::FIGHT_TIME);
    ASSERT_EQ(commands(GUILD, 30).size(), 1u);
    ASSERT_TRUE(framesUntil([] { return war()->shownTokens() == 10; })) << "the new player's ten tokens";
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tapWhenUp([] { return war()->attributeButton(FamilyChuangGuanPage::HP); }));
    EXPECT_EQ(war()->counter(FamilyChuangGuanPage::HP)->text(), "2%");
    ASSERT_TRUE(tapWhenUp([] { return war()->okButton(); }));
    settle();
    ASSERT_EQ(commands(GUILD, 34).size(), 1u);
    EXPECT_EQ(commands(GUILD, 34)[0]["hp"], 2);

    // 18:35, the formation: the leader's page of the signed-up teams; OK sends their order.
    stepWorldClock(15 * MINUTE_MS);
    openFromHub(FamilyContent::STAGE_CHALLENGE, "0513");
    ASSERT_TRUE(framesUntil([] { return war() && war()->mode() == FamilyChuangGuanPage::TYPE_BUZHEN_VIEW; }));
    EXPECT_EQ(timeTip(), FamilyChuangGuanPage::FORMATION_END);
    ASSERT_TRUE(tapWhenUp([] { return war() ? war()->formationButton() : nullptr; }));
    ASSERT_TRUE(pageIsUp("0514"));
    auto* formation = page<FamilyBuZhenPage>();
    ASSERT_TRUE(framesUntil([&] { return formation->members().size() == 1; }));
    const auto firstRow = [&]() -> engine::display::DisplayObject* { return shownCell(*formation->list(), 0); };
    ASSERT_TRUE(tapWhenUp(firstRow));
    EXPECT_EQ(formation->picked(), 0);
    ASSERT_TRUE(tapWhenUp(firstRow));
    EXPECT_EQ(formation->picked(), -1);
    const std::string guid = formation->guids()[0];
    ASSERT_TRUE(tapWhenUp([&] { return formation->okButton(); }));
    ASSERT_TRUE(pageIsUp("0513"));
    settle();
    ASSERT_EQ(commands(GUILD, 40).size(), 1u);
    EXPECT_EQ(commands(GUILD, 40)[0]["guid_list"], testsupport::Json::array({guid}));

    // 19:55, the formation closed: the page counts down the world's five minutes to the fight.
    stepWorldClock(80 * MINUTE_MS);
    openFromHub(FamilyContent::STAGE_CHALLENGE, "0513");
    ASSERT_TRUE(framesUntil([] { return war() && war()->mode() == FamilyChuangGuanPage::TYPE_ZHUNBEIFIGHT_VIEW; }));
    ASSERT_NE(war()->countdownText(), nullptr);
    EXPECT_EQ(war()->countdownText()->text(), "00:05:00");

    // 20:05, past the fight hour: claim; the prize window's rows lie inside its panel.
    stepWorldClock(10 * MINUTE_MS);
    openFromHub(FamilyContent::STAGE_CHALLENGE, "0513");
    ASSERT_TRUE(framesUntil([] { return war() && war()->mode() == FamilyChuangGuanPage::TYPE_LINGJIAG; }));
    ASSERT_TRUE(tapWhenUp([] { return war()->mainBtn(); }));
    ASSERT_TRUE(framesUntil([] { return war()->overPanelShown(); })) << "the claim turns the page to the day's end";
    ASSERT_TRUE(framesUntil([] {
        auto* prize = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
        return prize && prize->okButton() && prize->huaWen();
    }));
    auto* prize = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
    const auto panel = onStage(*prize->huaWen());
    const auto lines = testsupport::allOn<engine::display::TextField>(*prize);
    ASSERT_GT(lines.size(), 8u);
    for (auto* line : lines) {
        if (line != prize->titleField()) {
            EXPECT_TRUE(inside(onStage(*line), panel)) << line->text();
        }
    }
    for (auto* icon : testsupport::allOn<client::ui::components::ItemIcon2>(*prize)) {
        EXPECT_TRUE(inside(onStage(*icon), panel)) << "an item icon";
    }

    // The replay from the prize window's OK: a tap shows its skip button, usable at once for
    // the report's type; it plays to its end.
    ASSERT_TRUE(tapWhenUp([&] { return prize->okButton(); }));
    ASSERT_TRUE(pageIsUp("0515"));
    auto* replay = page<FFFightPage>();
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->report().rounds.empty());
    ASSERT_TRUE(framesUntil([&] { return replay->rowCount(0) > 0 && replay->row(0, 0)->movePro() == 1000; }));
    ASSERT_FALSE(replay->skipButton()->visible());
    ASSERT_TRUE(tapOn(replay));
    EXPECT_TRUE(replay->skipButton()->visible());
    EXPECT_TRUE(replay->skipAllowed());
    // Past the first gate the team plays on over the faces it entered with, and every face is
    // drawn whole inside the stage.
    const int lastGate = replay->report().rounds.value().back().gate;
    int gatesSeen = 0;
    ASSERT_TRUE(framesUntil(
        [&] {
            if (ui()->nowPageIndex() != "0515") return true;
            auto* shown = page<FFFightPage>();
            const int r = shown ? shown->currentRound() : -1;
            if (r < 0 || shown->rowCount(r) == 0 || shown->row(r, 0)->movePro() != 1000) return false;
            gatesSeen = std::max(gatesSeen, shown->report().rounds.value()[std::size_t(r)].gate);
            const engine::display::Rectangle screen{0, 0, float(client::utils::Constants::StageWidth),
                                                    float(client::utils::Constants::StageHeight)};
            for (int i = 0; i < shown->rowCount(r); ++i) {
                for (auto* face : {shown->row(0, i) ? shown->row(0, i)->head(1) : nullptr, shown->row(r, i)->head(2)}) {
                    if (!face) continue;
                    EXPECT_NE(face->stage(), nullptr) << "round " << r << " row " << i;
                    if (face->stage()) {
                        EXPECT_TRUE(inside(onStage(*face), screen)) << "round " << r << " row " << i;
                    }
                }
            }
            return false;
        },
        120000))
        << "played to its end";
    ASSERT_EQ(ui()->nowPageIndex(), "0513");
    EXPECT_EQ(gatesSeen, lastGate);
    EXPECT_GT(lastGate, 1) << "the team fought on past the first gate";

    // Today's standings from the day's end.
    ASSERT_TRUE(tapWhenUp([] { return war() ? war()->todayButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilyZhanKuangPopWindow>() != nullptr; }));
    EXPECT_EQ(commands(GUILD, 33).back()["history"], 0);
    auto* standings = popUp<FamilyZhanKuangPopWindow>();
    ASSERT_TRUE(framesUntil([&] { return standings->rankText() != nullptr; }));
    EXPECT_NE(standings->rankText()->text(), "排名：0") << "a guild that passed a stage is ranked";
    // A leading guild's row shows its chests: the war chest, item 23010001, at 0.4 of the layout scale.
    ASSERT_TRUE(framesUntil([&] { return standings->rows() && shownCell(*standings->rows(), 0); }));
    auto* chest = testsupport::findOn<ItemIcon2>(*shownCell(*standings->rows(), 0));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->itemId(), WAR_CHEST);
    EXPECT_FLOAT_EQ(chest->scaleX(), 0.4f * float(client::utils::Constants::uiScale()));
    standings->closeWindow();

    // The spoils: the chests of the guild's rank, three to the leader himself, and the log.
    openFromHub(FamilyContent::SPOILS, "0516");
    auto* spoils = page<FamilyZhanLiPinPage>();
    ASSERT_TRUE(framesUntil([&] { return spoils->entries()->size() == 1; }));
    const int stock = spoils->entries()->rows()[0].count;
    EXPECT_GT(stock, 0);
    EXPECT_EQ(spoils->entries()->rows()[0].itemid, WAR_CHEST);
    EXPECT_TRUE(testsupport::showsText(*shownCell(*spoils->entries(), 0), "闯关宝箱")) << "the chest's own name";
    // The log button stands above the bottom bar.
    ASSERT_NE(board(), nullptr);
    EXPECT_LE(onStage(*spoils->logButton()).bottom(), onStage(*board()->bottomView()).y);
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* cell = shownCell(*spoils->entries(), 0);
        return cell ? testsupport::findOn<KLButton>(*cell) : nullptr;
    }));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilySelectMemberPopWindow>() != nullptr; }));
    auto* picker = popUp<FamilySelectMemberPopWindow>();
    ASSERT_TRUE(framesUntil([&] { return picker->list() && shownCell(*picker->list(), 0); }));
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* cell = shownCell(*picker->list(), 0);
        return cell ? testsupport::findOn<engine::display::DisplayObject>(*cell, FamilySelectMemberPopWindow::MARK)
                    : nullptr;
    }));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilyFenPeiPop>() != nullptr; }));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapWhenUp([] { return popUp<FamilyFenPeiPop>()->stepButton(1); }));
    ASSERT_TRUE(tapWhenUp([] { return popUp<FamilyFenPeiPop>()->okButton(); }));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilyFenPeiPop>() == nullptr; }));
    ASSERT_TRUE(tapWhenUp([&] { return picker->okButton(); }));
    settle();
    ASSERT_EQ(commands(GUILD, 35).size(), 1u);
    EXPECT_EQ(commands(GUILD, 35)[0]["num"], 3);
    ASSERT_TRUE(tapWhenUp([&] { return spoils->logButton(); }));
    ASSERT_TRUE(framesUntil([] {
        auto* log = popUp<FamilyZhanLiPinJILuPopWindow>();
        return log && log->list() && log->list()->size() == 1;
    }));
    EXPECT_EQ(popUp<FamilyZhanLiPinJILuPopWindow>()->list()->rows()[0].text.rfind("盟主给 ", 0), 0u);
}

}  // namespace
