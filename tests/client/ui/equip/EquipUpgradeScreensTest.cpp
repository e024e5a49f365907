// The strengthening window and its result page driven by taps: which silver and levels let
// the player strengthen, the prices shown, the VIP gate of the automatic run, and what a
// result shows.
#include "EquipScreensFixture.h"

#include <cmath>

#include "client/common/dat/rows/RecastRow.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/EquipJingLianData.h"
#include "client/ui/displays/chongzhu/ChongZhuPage.h"
#include "client/ui/displays/equip/EquipSellPage.h"
#include "client/ui/displays/equip/EquipStrengthResultPage.h"
#include "client/ui/displays/equip/EquipStrengthenWindow.h"
#include "client/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "client/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"

namespace {

using namespace equiptest;
using client::ui::displays::equip::EquipStrengthenWindow;
using client::ui::displays::equip::EquipStrengthResultPage;
namespace parts = client::ui::displays::equip::StrengthParts;
using client::ui::displays::chongzhu::ChongZhuPage;
using client::ui::displays::equip::EquipSellPage;
using client::ui::displays::equip::jinglian::EquipJingLianWindow;
using client::ui::displays::equip::jinglian::JingLianReslutPopWindow;

// The screens take their figures from shared state, so a test sets the player, the bag and the
// chosen piece first and calls open last.
class EquipUpgradeScreensTest : public EquipScreensTest {
protected:
    // Chooses an unworn piece of the bag, as a row's strengthen button does.
    static std::shared_ptr<client::ui::data::EquipRow> choose(int itemId, int level) {
        client::net::data::equip::EquipData equip;
        equip.itemid = itemId;
        equip.uid = "p1";
        equip.strength = level;
        equip.teamMember = -1;
        // The result is dereferenced unchecked, so itemId must be one that bagRow can build a row
        // for. The row carries the figures the windows show, and selectEquip tells them which
        // piece is meant.
        auto row = std::make_shared<client::ui::data::EquipRow>(*EquipDataManager::bagRow(equip, 0, 0));
        manager().selectEquip = row;
        return row;
    }
    // The bag of refine and reforge materials.
    static void items(const Json& items) {
        data().save(ClientDataType::BAG_DATA, record<client::net::data::item::ItemBagData>({{"items", items}}));
    }
    static std::string label(const parts::Label& l) { return l.get() ? l.get()->text() : "(none)"; }
    // A fresh page: the one shown before has left the stage first, by way of the selling
    // page (or, for that page, the strengthening window).
    template <class Page>
    Page* open(const char* id) {
        const bool sell = std::string(id) == "02010203";
        ui()->swapPage(sell ? "02010201" : "02010203");
        // Waits up to 40 x 50 ms = 2 s for the old page to go. Without this, page<Page>() below
        // could still return the old one with its old labels and barred buttons.
        for (int i = 0; i < 40 && page<Page>(); ++i) waitMs(50);
        ui()->swapPage(id);
        waitMs(500);
        return page<Page>();
    }
};

TEST_F(EquipUpgradeScreensTest, StrengtheningIsOfferedBelowTheCapWithSilverForTheWholePrice) {
    // 鱼叉 is a grade 3 weapon (x 4.5): its first step costs 101 x 4.5 = 454.5.
    const double firstStep = EquipDataManager::strengthCost(1, 3, 0);
    ASSERT_EQ(firstStep, 454.5);
    const double top = EquipDataManager::strengthCost(59, 1, 0);
    // The whole part of the price decides: 454 silver opens a step shown as 454.5, and 453 does
    // not. At player level 20 a piece of level 59 can still be strengthened and one of level 60
    // cannot, even with 10000000 silver, which fits a cap of three times the player's level.
    const struct {
        int itemId, level, playerLevel, silver;
        bool open;
        std::string price;
    } cases[] = {
        {22010002, 1, 20, 454, true, "454.5"},
        {22010002, 1, 20, 453, false, "454.5"},
        {22010001, 59, 20, static_cast<int>(top), true, engine::codec::numberToText(top)},
        {22010001, 59, 20, static_cast<int>(top) - 1, false, engine::codec::numberToText(top)},
        {22010001, 60, 20, 10000000, false, engine::codec::numberToText(EquipDataManager::strengthCost(60, 1, 0))},
    };
    for (const auto& c : cases) {
        player(c.playerLevel, c.silver, 5);
        const auto row = choose(c.itemId, c.level);
        auto* window = open<EquipStrengthenWindow>("02010201");
        ASSERT_NE(window, nullptr);
        const std::string at =
            std::to_string(c.itemId) + " at " + std::to_string(c.level) + " with " + std::to_string(c.silver);
        EXPECT_EQ(window->strengthenButton()->isEnabled(), c.open) << at;
        EXPECT_EQ(window->autoButton()->isEnabled(), c.open) << at;
        EXPECT_EQ(label(window->costLabel()), c.price) << at;
        EXPECT_EQ(label(window->levelRow().from), std::to_string(c.level));
        EXPECT_EQ(label(window->levelRow().to), std::to_string(c.level + 1));
        EXPECT_EQ(label(window->attrRow().to), parts::whole(row->attr + parts::addOf(*row)));
    }
}

TEST_F(EquipUpgradeScreensTest, BelowVipThreeTheAutomaticButtonsOnlyTellWhy) {
    // Level 20 and 100000 silver leave VIP 2 as the one thing that bars the automatic run. The
    // button stays enabled, since the tap is what brings up the notice.
    player(20, 100000, 2);
    choose(22010001, 1);
    auto* window = open<EquipStrengthenWindow>("02010201");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(tapOn(window->autoButton()));
    EXPECT_TRUE(noticed(EquipStrengthenWindow::VIP_NOTICE));
    EXPECT_TRUE(window->autoButton()->isEnabled());

    // Cleared so that the page opens with no earlier reply; its VIP gate has to work without one.
    manager().strengthResult = nullptr;
    auto* result = open<EquipStrengthResultPage>("02010202");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(tapOn(result->autoButton()));
    EXPECT_TRUE(noticed(EquipStrengthResultPage::VIP_NOTICE));
    EXPECT_TRUE(commands(5, 2).empty());
    EXPECT_FALSE(manager().autoStrengthObj.has_value());
}

TEST_F(EquipUpgradeScreensTest, AResultOfTwoLevelsShowsTheWholeGainAndPreviewsTheNextStep) {
    // 龙鳞甲 adds 10 a level; the result took it from 4 to 6.
    player(20, 100000, 0);
    const auto row = choose(22020003, 4);
    // The reply is the chosen piece with just its strength changed, so the difference in the shown
    // values comes from the levels alone: 2 steps x 10 = +20, and the preview of level 7 is 3 x 10
    // = +30 over the value at level 4.
    auto reply = std::make_shared<client::net::data::equip::EquipData>(row->content);
    reply->strength = 6;
    manager().strengthResult = reply;
    auto* result = open<EquipStrengthResultPage>("02010202");
    ASSERT_NE(result, nullptr);
    const long long before = static_cast<long long>(std::trunc(row->attr));
    EXPECT_EQ(label(result->resultAttr().from), std::to_string(before));
    EXPECT_EQ(label(result->resultAttr().to), std::to_string(before + 20));
    EXPECT_EQ(label(result->resultLevel().from), "4");
    EXPECT_EQ(label(result->resultLevel().to), "6");
    EXPECT_EQ(label(result->previewAttr().to), std::to_string(before + 30));
    EXPECT_EQ(label(result->previewLevel().from), "6");
    EXPECT_EQ(label(result->previewLevel().to), "7");
    EXPECT_EQ(label(result->card().level), "6");
    // The next price is that of the level reached: the first argument is 6, not the old 4,
    // followed by grade 1 and kind 1 for armour.
    EXPECT_EQ(label(result->costLabel()), engine::codec::numberToText(EquipDataManager::strengthCost(6, 1, 1)));
    EXPECT_TRUE(result->goOnButton()->isEnabled());

    // At the cap of a level-2 player both buttons are barred and stay so.
    player(2, 100000, 5);
    // Player level 2 allows up to 3 x 2 = 6, which the piece has reached, so 100000 silver and VIP
    // 5 do not help.
    result->refreshData();
    EXPECT_FALSE(result->goOnButton()->isEnabled());
    EXPECT_FALSE(result->autoButton()->isEnabled());
    player(20, 100000, 5);
    result->refreshData();
    EXPECT_FALSE(result->goOnButton()->isEnabled()) << "a refresh never enables a button again";
}

TEST_F(EquipUpgradeScreensTest, RefineRequirementsWalkTheStagesInOrder) {
    // Grade 2 needs 80, 160, 240 ... 800 (B); grade 1 100 ... 1000 (A); other grades nothing.
    const struct {
        // Here total is the progress counted from stage 0, and current is the stage already held.
        // For grade 2, 239 is one short of 80 + 160 and gives stage 1, while 240 gives 2; all ten
        // stages take 80 x 55 = 4400, and more than that still gives 10. A total too small for the
        // held stage does not lower it: 100 pays for stage 1 of grade 1, yet a piece at 3 stays at
        // 3.
        int grade, total, current, stage;
    } walks[] = {
        {2, 79, 0, 0},     {2, 80, 0, 1},  {2, 239, 0, 1},  {2, 240, 0, 2},  {2, 4400, 0, 10},
        {2, 99999, 0, 10}, {1, 100, 3, 3}, {3, 5000, 0, 0}, {4, 5000, 2, 2},
    };
    // A requirement of 0 must not read as met, or grade 3 with 5000 would run through the stages;
    // such a grade keeps the stage it has.
    for (const auto& w : walks)
        EXPECT_EQ(EquipJingLianWindow::getUpDengJie(w.grade, w.total, w.current), w.stage) << w.grade << "/" << w.total;
    EXPECT_EQ(EquipJingLianWindow::getDjTotalJinDu(2, 0), 0);
    EXPECT_EQ(EquipJingLianWindow::getDjTotalJinDu(2, 3), 80 + 160 + 240);
    EXPECT_EQ(EquipJingLianWindow::getDjTotalJinDu(2, 12), 4400) << "stages above 10 add nothing";
    // Past the last stage the two methods differ: the single requirement stays at stage 10's
    // value, 1000, whereas the sum just stops growing.
    EXPECT_EQ(EquipJingLianWindow::getDjMaxJinDu(1, 11), 1000);
    EXPECT_EQ(EquipJingLianWindow::getDjMaxJinDu(3, 1), 0);
}

TEST_F(EquipUpgradeScreensTest, RefiningChoosesUnitsByTapAndSendsThemInOneEntryPerMaterial) {
    // 弯刀 (grade 2) at stage 0: 精铁 adds 20 a unit, 精钢 60; the bag holds 4 精铁 and no 精钢.
    items(Json::array({{{"itemid", 25080001}, {"quantity", 4}}}));
    choose(22010030, 3);
    // Prepares the manager's refine data for the piece just chosen, so it follows choose and comes
    // before open.
    manager().getJingLianEquipData();
    auto* window = open<EquipJingLianWindow>("02010204");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->cells().size(), 2u) << "the weapon's two materials";
    EXPECT_EQ(window->progressText(), "0/80");
    EXPECT_EQ(window->stageIcon(), nullptr) << "stage 0 shows no stage";
    ASSERT_TRUE(tapOn(window->refineButton()));
    EXPECT_TRUE(noticed(EquipJingLianWindow::CHOOSE_NOTICE));
    EXPECT_FALSE(window->cells()[1]->touchable()) << "a material the bag lacks never reacts";

    // Each tap moves one unit from the cell's badge to the choice: 4 - 3 = 1 is left, and 3 x 20 =
    // 60 of 80 is still short of a stage.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapOn(window->cells()[0].get()));
    EXPECT_EQ(window->cells()[0]->count(), 1);
    EXPECT_EQ(window->progressText(), "60/80");
    EXPECT_EQ(window->predictedStageIcon(), nullptr);
    // The fourth unit makes 80, exactly the need of stage 1. The text then shows the remainder
    // over the next need: 80 - 80 = 0 of 160.
    ASSERT_TRUE(tapOn(window->cells()[0].get()));
    EXPECT_EQ(window->predictedStage(), 1);
    EXPECT_NE(window->predictedStageIcon(), nullptr);
    EXPECT_EQ(window->progressText(), "0/160") << "counted from the stage reached";
    // The tap still lands at count 0, but the choice keeps its four units, as the payload shows:
    // one entry, keyed by the item id as text, with the quantity as its value.
    ASSERT_TRUE(tapOn(window->cells()[0].get()));
    EXPECT_EQ(window->cells()[0]->count(), 0) << "an empty badge adds nothing more";
    EXPECT_EQ(window->payload()["materials"], (Json{{"25080001", 4}}));
    EXPECT_EQ(window->payload()["uid"], "p1");

    // Close with a choice resets it; the reply of a stage-up opens the result window.
    ASSERT_TRUE(tapOn(window->closeButton()));
    EXPECT_FALSE(window->choice().has_value());
    EXPECT_EQ(window->cells()[0]->count(), 4);
    EXPECT_EQ(window->progressText(), "0/80");
    EXPECT_EQ(ui()->nowPageIndex(), "02010204");
    // The reply carries the new stage and the progress within it, not a total from stage 0: stage
    // 1 and 10 give 10/160.
    manager().onReslutJingLIian({{"itemid", 22010030},
                                 {"strength", 3},
                                 {"jingLianLevel", 1},
                                 {"currJingLianValue", 10},
                                 {"subType", "atk"},
                                 {"orgArr", 47},
                                 {"chgArr", 48}});
    waitMs(300);
    auto* result = client::ui::components::KLPopUpManager::getPopUpByClassName<JingLianReslutPopWindow>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->bonusLabel()->text(), "+3") << "a grade 2 weapon's factor B";
    EXPECT_EQ(manager().equipJLData->curStage, 1);
    window = page<EquipJingLianWindow>();
    EXPECT_EQ(window->progressText(), "10/160");
    EXPECT_NE(window->stageIcon(), nullptr);
}

TEST_F(EquipUpgradeScreensTest, TheRefineResultOfAGradeThreePieceShowsNoBonusAndStageZeroShowsNothing) {
    // A bonus needs both a piece of equipment and a refine factor for its grade; where either is
    // lacking the answer is 0, which can still be shown as a number.
    EXPECT_EQ(JingLianReslutPopWindow::perTenBonus({{"itemid", 22010002}, {"subType", "atk"}}), 0);
    EXPECT_EQ(JingLianReslutPopWindow::perTenBonus({{"itemid", 22020003}, {"subType", "def"}}), 3) << "fangJu A";
    EXPECT_EQ(JingLianReslutPopWindow::perTenBonus({{"itemid", 25080001}, {"subType", "atk"}}), 0) << "not equipment";
    EXPECT_EQ(JingLianReslutPopWindow::iconOf("def"), "define");
    EXPECT_EQ(JingLianReslutPopWindow::iconOf("other"), "hp");
    // The pop-up manager takes ownership of the window, so this pointer only borrows it. Stage 0
    // builds neither the button nor the cell, and both getters return null.
    auto* window = dynamic_cast<JingLianReslutPopWindow*>(client::ui::components::KLPopUpManager::addPopUp(
        std::make_unique<JingLianReslutPopWindow>(Json{{"itemid", 22010030}, {"jingLianLevel", 0}}), true));
    waitMs(300);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->okButton(), nullptr);
    EXPECT_EQ(window->cell(), nullptr);
}

TEST_F(EquipUpgradeScreensTest, ReforgingOffersTheOpenTiersAndAsksBeforeARedoClearsHigherOnes) {
    // 火枪 is a grade 2 weapon.
    auto tiers = [](std::vector<int> open) {
        Json list = Json::array();
        for (int o : open)
            list.push_back({{"add", 12}, {"attr", "BSK"}, {"attrValue", 35}, {"addValue", 9}, {"open", o}});
        return list;
    };
    // With n records there are n + 1 tier buttons, up to three: the recorded tiers and the next
    // one to forge. The page starts on the last recorded tier, or on 0 with no record, so three
    // records choose index 2. A confirmation comes when a tier above the forged one is recorded:
    // with three records, tier 1 asks because tier 2 would be cleared, and tier 2 does not ask.
    const struct {
        Json recasts;
        std::vector<bool> shown;
        int chosen;
        // The tier forged and whether a confirmation comes first.
        int forged;
        const char* asks;
    } cases[] = {
        {Json::array(), {true, false, false}, 0, 0, nullptr},
        {tiers({1}), {true, true, false}, 0, 0, nullptr},
        {tiers({1, 1}), {true, true, true}, 1, 0, ChongZhuPage::REDO_XIUZHU},
        {tiers({1, 1}), {true, true, true}, 1, 1, nullptr},
        {tiers({1, 1, 1}), {true, true, true}, 2, 1, ChongZhuPage::REDO_JINGZHI},
        {tiers({1, 1, 1}), {true, true, true}, 2, 2, nullptr},
    };
    items(Json::array({{{"itemid", 24000071}, {"quantity", 2}}, {{"itemid", 24000072}, {"quantity", 5}}}));
    int n = 0;
    for (const auto& c : cases) {
        // The piece that choose builds has no recasts, so they have to come from this bag record,
        // stored under the same uid before getEquipChongZhuData is called.
        Json equip = {{"itemid", 22010003}, {"uid", "p1"}, {"strength", 5}, {"teamMember", -1}, {"recasts", c.recasts}};
        data().save(ClientDataType::EQUIP_BAG_DATA, record<equip::EquipBagData>({{"equips", Json::array({equip})}}));
        choose(22010003, 5);
        manager().getEquipChongZhuData();
        auto* forge = open<ChongZhuPage>("0600");
        ASSERT_NE(forge, nullptr);
        const std::string at = "case " + std::to_string(n++);
        EXPECT_EQ(forge->chosenTier(), c.chosen) << at;
        for (int t = 0; t < ChongZhuPage::TIERS; ++t)
            EXPECT_EQ(forge->tierButton(t)->visible(), c.shown[t]) << at << " tier " << t;
        EXPECT_FALSE(forge->forgeButton()->visible());
        EXPECT_EQ(forge->ownedLabel(1)->text(), "5");
        ASSERT_TRUE(tapOn(forge->tierButton(c.forged)));
        EXPECT_FALSE(forge->tierButton(c.forged)->visible());
        EXPECT_TRUE(forge->forgeButton()->visible());
        EXPECT_EQ(forge->costLabel()->text(), c.forged == 2 ? "2" : "1") << at << ": the column aEquip of the tier";
        ASSERT_TRUE(tapOn(forge->forgeButton()));
        waitMs(200);
        auto* confirm = find<client::croe::PopNoticeWindow>(*stage);
        EXPECT_EQ(confirm != nullptr, c.asks != nullptr) << at;
        if (confirm) {
            EXPECT_EQ(confirm->text(), c.asks) << at;
            // A notice left open would be found again by the next case and taken for its own.
            confirm->close();
        }
        waitMs(100);
    }
}

TEST_F(EquipUpgradeScreensTest, ReforgeTextsShowTheBaseAttributeAndTheExtraLineWithoutItsPercent) {
    EXPECT_EQ(ChongZhuPage::getAttrStr("ATK", 12), "攻+12%");
    EXPECT_EQ(ChongZhuPage::getAttrStr("nope", 12), "");
    // A recast's cost by the equipment's grade and kind, a numeric text read as its number.
    client::common::dat::RecastRow costs;
    // Grade and kind together pick the column: grade 2 reads the prefix a, grade 1 reads s and
    // grade 3 none, followed by Equip, Armor or Accessories for kinds 0, 1 and 2. The row has
    // sEquip at 5, yet cost(2, 0) wants aEquip, borrows nothing and gives 0.
    costs.fromObject(Json{{"aArmor", 2}, {"sAccessories", "3"}, {"Equip", 1}, {"sEquip", 5}});
    EXPECT_EQ(costs.cost(2, 1), 2);
    EXPECT_EQ(costs.cost(1, 2), 3);
    EXPECT_EQ(costs.cost(3, 0), 1);
    EXPECT_EQ(costs.cost(2, 0), 0) << "a column the row lacks costs nothing";
    Json equip = {{"itemid", 22010003},
                  {"uid", "p1"},
                  {"strength", 5},
                  {"teamMember", -1},
                  {"recasts",
                   {{{"add", 12}, {"attr", "BSK"}, {"attrValue", 35}, {"addValue", 9}, {"open", 1}},
                    {{"add", 7}, {"attr", "null"}, {"attrValue", 0}, {"addValue", 4}, {"open", 1}}}}};
    data().save(ClientDataType::EQUIP_BAG_DATA, record<equip::EquipBagData>({{"equips", Json::array({equip})}}));
    choose(22010003, 5);
    manager().getEquipChongZhuData();
    auto* forge = open<ChongZhuPage>("0600");
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->attrText(0), "攻+12%\n暴击+35");
    // Tier 1 has the text "null" as its attr, which stands for no extra line. Tier 2 has no record
    // and reads as +0%.
    EXPECT_EQ(forge->attrText(1), "攻+7%");
    EXPECT_EQ(forge->attrText(2), "攻+0%");
    EXPECT_EQ(forge->gauge(0)->value(), 12);
    EXPECT_EQ(forge->baseLabel()->text(), " +4") << "the chosen tier (精制) adds 4";
    // A reply plays the effect again, whatever it holds, and hides the forge button.
    ASSERT_TRUE(tapOn(forge->tierButton(1)));
    forge->setData(client::ui::kit::From<ClientDataType::CHONGZHU_PAGE_RES>{}, std::make_shared<Json>(Json::object()));
    EXPECT_EQ(forge->effectStarts(), 1);
    EXPECT_FALSE(forge->forgeButton()->visible());
}

TEST_F(EquipUpgradeScreensTest, SellingAsksForTheTopGradesAndSendsEveryTickedPiece) {
    // Grades 3 (鱼叉, 锁子甲) and 2 (火枪); the sell list puts the lower grades first.
    bag({{22010002, "low1", 1, -1}, {22020002, "low2", 1, -1}, {22010003, "top", 1, 0}});
    manager().selectType = -1;
    auto* sell = open<EquipSellPage>("02010203");
    ASSERT_NE(sell, nullptr);
    ASSERT_EQ(sell->list()->size(), 3u);
    EXPECT_EQ(sell->list()->rows().back().uid, "top");
    // Ticks go by row index. Row 2 is toggled three times and ends up ticked, so rows 0 and 2 are
    // chosen and row 1 stays off.
    sell->toggle(0);
    sell->toggle(2);
    sell->toggle(2);
    sell->toggle(2);
    // Row 2 is the grade 2 piece, and that one piece among the ticks is enough to bring up the
    // question.
    sell->onOk();
    waitMs(200);
    EXPECT_TRUE(shows(EquipSellPage::CONFIRM_TEXT));
    EXPECT_EQ(ui()->nowPageIndex(), "02010203") << "nothing goes before the answer";
    auto* confirm = find<client::croe::PopNoticeWindow>(*stage);
    ASSERT_NE(confirm, nullptr);
    confirm->close();
    waitMs(100);
    EXPECT_EQ(sell->ticks(), (std::vector<bool>{true, false, true})) << "closing keeps the ticks";
    sell->toggle(2);
    sell->onOk();
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "0102") << "two low grades go at once";

    // A bag update rebuilds the rows and clears the ticks.
    sell = open<EquipSellPage>("02010203");
    // The tick is set on a row that the update takes away; the ticks are sized anew with the rows,
    // so one row gives one false.
    sell->toggle(1);
    sell->setData(client::ui::kit::From<ClientDataType::EQUIP_BAG_DATA>{},
                  record<equip::EquipBagData>(Json::parse(
                      R"({"equips": [{"itemid": 22010002, "uid": "x", "strength": 1, "teamMember": -1}]})")));
    EXPECT_EQ(sell->ticks(), (std::vector<bool>{false}));
}

}  // namespace
