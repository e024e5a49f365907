// The guild's daily war end to end on a headless stage against the local game world, by taps:
// a captain founds a guild and opens its war page from the hub, signs up and spends war tokens;
// at the formation hour on the world's clock he orders the teams on the formation page; once the
// fight hour has passed he claims the prize, watches the replay from the prize window to its
// end, reads today's standings, and on the spoils page hands chests to himself and reads the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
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
        seedPlayer({{"level", 20}, {"vip", 2}, {"yuanbao", 1000}});
        // The war opens in a guild of level 3, behind the server's war switch.
        seedWorld({{"guild", {{"foundedLevel", 3}}}, {"newPlayer", {{"setting", {{"openBTDZ", true}}}}}});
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
};

TEST_F(GuildWarRoadTest, ALeaderSignsUpOrdersTheTeamsWatchesClaimsAndHandsOutTheChests) {
    reachHomePastTutorial("war001");
    foundGuild();

    // Sign-up, then two tokens on HP.
    openFromHub(FamilyContent::STAGE_CHALLENGE, "0513");
    ASSERT_TRUE(framesUntil([] { return war() && war()->mode() == FamilyChuangGuanPage::TYPE_BAOMING; }));
    ASSERT_TRUE(tapWhenUp([] { return war()->mainBtn(); }));
    ASSERT_TRUE(framesUntil([] { return war()->mode() == FamilyChuangGuanPage::TYPE_ADDBUFF_VIEW; }));
    settle();
    ASSERT_EQ(commands(GUILD, 30).size(), 1u);
    ASSERT_TRUE(framesUntil([] { return war()->shownTokens() == 10; })) << "the new player's ten tokens";
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(tapWhenUp([] { return war()->attributeButton(FamilyChuangGuanPage::HP); }));
    EXPECT_EQ(war()->counter(FamilyChuangGuanPage::HP)->text(), "2%");
    ASSERT_TRUE(tapWhenUp([] { return war()->okButton(); }));
    settle();
    ASSERT_EQ(commands(GUILD, 34).size(), 1u);
    EXPECT_EQ(commands(GUILD, 34)[0]["hp"], 2);

    // The formation hour: the leader's page of the signed-up teams; OK sends their order.
    stepWorldClock((6 * 60 + 35) * MINUTE_MS);
    openFromHub(FamilyContent::STAGE_CHALLENGE, "0513");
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

    // Past the fight hour: claim, the prize window, the replay from its OK to its end.
    stepWorldClock(90 * MINUTE_MS);
    openFromHub(FamilyContent::STAGE_CHALLENGE, "0513");
    ASSERT_TRUE(framesUntil([] { return war() && war()->mode() == FamilyChuangGuanPage::TYPE_LINGJIAG; }));
    ASSERT_TRUE(tapWhenUp([] { return war()->mainBtn(); }));
    ASSERT_TRUE(framesUntil([] { return war()->overPanelShown(); })) << "the claim turns the page to the day's end";
    ASSERT_TRUE(tapWhenUp([] {
        auto* prize = popUp<FamilyGuanZhanAndLingJiangPopWindow>();
        return prize ? prize->okButton() : nullptr;
    }));
    ASSERT_TRUE(pageIsUp("0515"));
    auto* replay = page<FFFightPage>();
    ASSERT_TRUE(replay);
    EXPECT_FALSE(replay->report().rounds.empty());
    ASSERT_TRUE(framesUntil([] { return ui()->nowPageIndex() == "0513"; }, 120000)) << "played to its end";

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
