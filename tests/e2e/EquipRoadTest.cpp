// The equipment end to end on a headless stage against the local game world, by taps: from the
// home menu to the equipment page and its weapon filter, a line-up member's weapon changed
// through the change list, a gem inlaid and taken out and gems merged; then a weapon
// strengthened twice, refined with materials from the bag, reforged once, and two pieces sold
// after the high-grade confirmation; and the automatic strengthening run, which stops when its
// page is left and when a post fails, so no silver goes unasked.
#include <gtest/gtest.h>

#include "support/NewPlayerRoad.h"
#include "client/croe/PopNoticeWindow.h"
#include "devserver/CmdService.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/BtnSelect.h"
#include "client/ui/components/EquipCell.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/common/image/ResTextureImageBase.h"
#include "client/ui/displays/baoshi/GemLevelUpPanel.h"
#include "client/ui/displays/baoshi/GemStoneDataManger.h"
#include "client/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "client/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "client/ui/displays/baoshi/GemstonePage.h"
#include "client/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "client/ui/displays/baoshi/GemstoneXiangQianPanel.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/chongzhu/ChongZhuPage.h"
#include "client/ui/displays/equip/EquipPage.h"
#include "client/ui/displays/equip/EquipSelectPage.h"
#include "client/ui/displays/equip/EquipSellPage.h"
#include "client/ui/displays/equip/EquipStrengthResultPage.h"
#include "client/ui/displays/equip/EquipStrengthenWindow.h"
#include "client/ui/displays/equip/FenJieResultPopWindow.h"
#include "client/ui/displays/equip/jinglian/EquipCaiLiaoCell.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/displays/team/TeamRoleCellRender.h"
#include "client/ui/kit/List.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"
#include "engine/ui/Button.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLButton;
using client::ui::data::EquipDataManager;
using client::ui::data::EquipRow;
using client::ui::displays::equip::EquipPage;
using Json = engine::codec::Json;
namespace baoshi = client::ui::displays::baoshi;
namespace equip = client::ui::displays::equip;

class EquipRoadTest : public e2e::NewPlayerRoad {
protected:
    void SetUp() override {
        packArt = true;
        // The world's new captains here are level 20 (strengthening to 60, refining open), VIP 3,
        // with silver to spend; the world's gems are on.
        seedPlayer({{"level", 20}, {"vip", 3}, {"yinbi", 200000}});
        NewPlayerRoad::SetUp();
    }

    EquipDataManager& manager() { return *data().equipData; }
    // A new captain past the tutorial, on the home page with the bag loaded.
    void reachHome(const std::string& name) {
        reachHomePastTutorial(name);
        ASSERT_TRUE(waitFor([&] { return data().get(ClientDataType::BAG_DATA) != nullptr; }));
        ASSERT_TRUE(settle());
    }
    EquipPage* shownEquipPage() {
        EquipPage* shown = page<EquipPage>();
        return shown && shown->equipList() && shown->equipList()->size() > 0 ? shown : nullptr;
    }
    // The home menu's equipment button.
    EquipPage* openEquipPage() {
        EXPECT_TRUE(openFromHomeMenu("0102"));
        EXPECT_TRUE(waitFor([&] { return shownEquipPage() != nullptr; }));
        waitMs(300);
        return shownEquipPage();
    }
    template <class Row, class Pred>
    std::size_t indexOf(const client::ui::kit::List<Row>& list, Pred pred) {
        const auto& rows = list.rows();
        return std::size_t(std::find_if(rows.begin(), rows.end(), pred) - rows.begin());
    }
    // The game buttons of a cell, left to right as built.
    static std::vector<KLButton*> buttonsOf(client::ui::kit::Cell& cell) {
        std::vector<KLButton*> out;
        for (int i = 0; i < cell.numChildren(); ++i)
            if (auto* button = dynamic_cast<KLButton*>(cell.getChildAt(i))) out.push_back(button);
        return out;
    }
    // A picture of the shared icon atlas under an object.
    static engine::display::Image* pictureOf(engine::display::DisplayObject& root, const char* region) {
        auto texture = client::ui::GameUI::atlas_icon()->getTexture(region);
        if (auto* image = dynamic_cast<engine::display::Image*>(&root); image && image->texture() == texture)
            return image;
        if (auto* c = dynamic_cast<engine::display::DisplayObjectContainer*>(&root))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* hit = pictureOf(*c->getChildAt(i), region)) return hit;
        return nullptr;
    }
    const client::net::data::equip::EquipData* stored(const std::string& uid) {
        const auto bag = data().get(ClientDataType::EQUIP_BAG_DATA);
        if (!bag) return nullptr;
        for (const auto& e : bag->equips)
            if (e.uid == uid) return &e;
        return nullptr;
    }
    // Opens an operation page from the row of a piece on one of the equipment page's tabs:
    // the row's first button.
    void operate(EquipPage& page, int tab, const std::string& uid) {
        ASSERT_TRUE(settle());
        page.selectTab(tab);
        waitMs(300);
        auto* list = page.equipList();
        const std::size_t at = indexOf(*list, [&](const EquipRow& r) { return r.uid == uid; });
        ASSERT_LT(at, list->size()) << uid << " on tab " << tab;
        client::ui::kit::Cell* cell = cellOf(*list, at);
        ASSERT_NE(cell, nullptr);
        const auto buttons = buttonsOf(*cell);
        ASSERT_FALSE(buttons.empty());
        ASSERT_TRUE(tapOn(buttons.front()));
        ASSERT_TRUE(settle());
        waitMs(500);
    }
    std::string uidOf(int itemId) {
        const auto bag = data().get(ClientDataType::EQUIP_BAG_DATA);
        for (const auto& e : bag->equips)
            if (e.itemid == itemId) return e.uid.value_or("");
        return {};
    }
    int silver() { return data().player ? int(data().player->yinbi) : 0; }
    // On the gem page's inlay tab: a tap on a free slot's inlay button, the first gem of the
    // picker marked and its OK.
    void inlayFirstGem(std::size_t slot) {
        auto* slots = page<baoshi::GemstonePage>()->inlayPanel()->slotList();
        ASSERT_TRUE(tapOn(buttonsOf(*cellOf(*slots, slot)).front()));
        waitMs(400);
        auto* picker = client::ui::components::KLPopUpManager::getPopUpByClassName<baoshi::GemstoneSelectPopWindow>();
        ASSERT_NE(picker, nullptr);
        picker->toggle(0);
        waitMs(100);
        ASSERT_TRUE(tapOn(picker->okButton()));
    }
};

TEST_F(EquipRoadTest, TheWeaponFilterAChangedWeaponAGemInAndOutAndAMerge) {
    reachHome("equip0001");
    EquipPage* equipPage = openEquipPage();
    ASSERT_NE(equipPage, nullptr);
    ASSERT_TRUE(tapOn(equipPage->filterButtons()[1].get()));
    waitMs(200);
    ASSERT_GT(equipPage->equipList()->size(), 0u);
    for (const EquipRow& row : equipPage->equipList()->rows())
        EXPECT_EQ(EquipDataManager::getEquipType(row.equip_id), 0);

    // The lead's weapon, from the line-up: its pop-up's change leads to the change list.
    ASSERT_TRUE(openFromBottomBar("02"));
    ASSERT_TRUE(waitFor([&] { return page<client::ui::displays::team::TeamPage>() != nullptr; }));
    waitMs(800);
    auto* team = page<client::ui::displays::team::TeamPage>();
    const auto leadAttack = [&] {
        return data().get(ClientDataType::TEAM_RES)->team.members.value()[0].role.total_attr.atk;
    };
    const int attackBefore = leadAttack();
    ASSERT_TRUE(tapOn(team->memberPages()[0]->slotCell(3)));
    waitMs(400);
    auto* pop = client::ui::components::KLPopUpManager::getPopUpByClassName<baoshi::GemstoneItemInfoPopWindow>();
    ASSERT_NE(pop, nullptr);
    pop->act(baoshi::GemstoneItemInfoPopWindow::Action::CHANGE);
    ASSERT_TRUE(waitFor([&] {
        auto* list = page<equip::EquipSelectPage>();
        return list && list->list() && list->list()->size() > 0;
    }));
    waitMs(400);
    auto* changes = page<equip::EquipSelectPage>();
    const std::string chosen = changes->list()->rows()[0].uid;
    ASSERT_TRUE(tapOn(pictureOf(*cellOf(*changes->list(), 0), "radio_up")));
    ASSERT_TRUE(tapOn(changes->okButton()));
    ASSERT_TRUE(waitFor([&] {
        const auto* piece = stored(chosen);
        return piece && piece->teamMember == 0;
    }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(commands(9, 4).size(), 1u);
    EXPECT_EQ(commands(9, 4)[0]["uid"], chosen);
    // The lead's totals follow what he wears, on his line-up page too.
    ASSERT_TRUE(waitFor([&] { return leadAttack() != attackBefore; }));
    ASSERT_TRUE(waitFor([&] { return page<client::ui::displays::team::TeamPage>() != nullptr; }));
    waitMs(400);
    const auto shown = page<client::ui::displays::team::TeamPage>()->memberPages()[0]->attributeTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::to_string(leadAttack())), shown.end())
        << testing::PrintToString(shown);

    // A gem into the open first slot of the new weapon, then out again.
    equipPage = openEquipPage();
    ASSERT_NE(equipPage, nullptr);
    equipPage->selectTab(0);
    waitMs(300);
    auto* list = equipPage->equipList();
    const std::size_t at = indexOf(*list, [&](const EquipRow& r) { return r.uid == chosen; });
    ASSERT_LT(at, list->size());
    auto buttons = buttonsOf(*cellOf(*list, at));
    ASSERT_EQ(buttons.size(), 2u) << "strengthen and inlay";
    ASSERT_TRUE(tapOn(buttons[1]));
    ASSERT_TRUE(waitFor([&] { return page<baoshi::GemstonePage>() && page<baoshi::GemstonePage>()->inlayPanel(); }));
    ASSERT_TRUE(settle());
    waitMs(500);
    inlayFirstGem(0);
    ASSERT_TRUE(waitFor([&] { return stored(chosen) && stored(chosen)->stones.value()[0].get<int>() > 100; }));
    ASSERT_TRUE(settle());
    waitMs(400);
    auto* slots = page<baoshi::GemstonePage>()->inlayPanel()->slotList();
    ASSERT_TRUE(tapOn(buttonsOf(*cellOf(*slots, 0)).front()));
    ASSERT_TRUE(waitFor([&] { return stored(chosen) && stored(chosen)->stones.value()[0].get<int>() == 0; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(commands(5, 13).size(), 1u);
    EXPECT_EQ(commands(5, 14).size(), 1u);

    // Three gems of level 1 merge into one of level 2 on the level-up tab.
    page<baoshi::GemstonePage>()->selectTab(baoshi::GemstonePage::TAB_LEVEL_UP);
    ASSERT_TRUE(waitFor([&] {
        auto* panel = page<baoshi::GemstonePage>()->levelUpPanel();
        return panel && panel->list() && panel->list()->size() > 0;
    }));
    ASSERT_TRUE(settle());
    waitMs(400);
    auto* gems = page<baoshi::GemstonePage>()->levelUpPanel()->list();
    const std::size_t first = indexOf(*gems, [](const baoshi::StoneRow& r) { return r.itemid == 27010001; });
    ASSERT_LT(first, gems->size());
    ASSERT_TRUE(tapOn(buttonsOf(*cellOf(*gems, first)).front()));
    waitMs(400);
    auto* merge = data().gemStoneData->levelUpPop();
    ASSERT_NE(merge, nullptr);
    ASSERT_TRUE(tapOn(merge->plusButton()));
    ASSERT_TRUE(tapOn(merge->okButton()));
    ASSERT_TRUE(waitFor([&] { return noticed(baoshi::GemstoneLevelUpPopWindow::DONE_NOTICE); }));
    ASSERT_EQ(commands(5, 12).size(), 1u);
    EXPECT_EQ(commands(5, 12)[0]["itemid"], 27010001);
}

// The lead wears the seed's 弯刀 with a 一级攻击宝石 (attack +10) in its one open slot.
TEST_F(EquipRoadTest, AGemOutOfAndBackIntoTheLeadsWeaponMovesHisAttackOnEveryPage) {
    reachHome("equip0005");
    ASSERT_TRUE(openFromBottomBar("02"));
    ASSERT_TRUE(waitFor([&] { return page<client::ui::displays::team::TeamPage>() != nullptr; }));
    waitMs(800);
    // HP, attack, MP, defence on the lead's line-up page.
    const auto leadShown = [&] {
        auto* team = page<client::ui::displays::team::TeamPage>();
        return team ? team->memberPages()[0]->attributeTexts() : std::vector<std::string>{};
    };
    const std::vector<std::string> before = leadShown();
    ASSERT_EQ(before.size(), 4u);
    const int attack = std::stoi(before[1]);
    const int leadId = data().get(ClientDataType::TEAM_RES)->team.members.value()[0].role.role_id;
    const auto bagAttack = [&] {
        const auto bag = data().get(ClientDataType::ROLE_BAG_DATA);
        const auto* lead = client::ui::data::RoleDataManger::getRoleInBag(leadId, bag.get());
        return lead ? lead->total_attr.atk : -1;
    };

    // The weapon's gem page, from its row's inlay button: its picture shows in the header.
    EquipPage* equipPage = openEquipPage();
    ASSERT_NE(equipPage, nullptr);
    equipPage->selectTab(0);
    waitMs(300);
    const std::string blade = uidOf(22010030);
    auto* list = equipPage->equipList();
    const std::size_t at = indexOf(*list, [&](const EquipRow& r) { return r.uid == blade; });
    ASSERT_LT(at, list->size());
    ASSERT_TRUE(tapOn(buttonsOf(*cellOf(*list, at))[1]));
    ASSERT_TRUE(waitFor([&] { return page<baoshi::GemstonePage>() && page<baoshi::GemstonePage>()->inlayPanel(); }));
    ASSERT_TRUE(settle());
    // The inlay tab again after a look at the level-up tab: a new panel with the picture too.
    page<baoshi::GemstonePage>()->selectTab(baoshi::GemstonePage::TAB_LEVEL_UP);
    ASSERT_TRUE(settle());
    page<baoshi::GemstonePage>()->selectTab(baoshi::GemstonePage::TAB_INLAY);
    ASSERT_TRUE(settle());
    auto* panel = page<baoshi::GemstonePage>()->inlayPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->equipIcon(), nullptr);
    auto* picture = dynamic_cast<client::common::image::ResTextureImageBase*>(panel->equipIcon()->icon());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(framesUntil([&] { return picture->atlasExist(); })) << "the weapon's picture, not an empty frame";

    // The gem out: the lead loses its 10 attack, in the line-up and in the crew bag.
    ASSERT_TRUE(tapOn(buttonsOf(*cellOf(*panel->slotList(), 0)).front()));
    ASSERT_TRUE(waitFor([&] { return stored(blade) && stored(blade)->stones.value()[0].get<int>() == 0; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(bagAttack(), attack - 10);
    EXPECT_EQ(data().get(ClientDataType::TEAM_RES)->team.members.value()[0].role.total_attr.atk, attack - 10);
    // And back in, through the picker.
    waitMs(400);
    inlayFirstGem(0);
    ASSERT_TRUE(waitFor([&] { return stored(blade) && stored(blade)->stones.value()[0].get<int>() == 27010001; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(bagAttack(), attack);
    ASSERT_TRUE(openFromBottomBar("02"));
    EXPECT_TRUE(framesUntil([&] { return leadShown() == before; })) << testing::PrintToString(leadShown());
}

TEST_F(EquipRoadTest, AWeaponStrengthenedTwiceRefinedReforgedAndTwoPiecesSold) {
    reachHome("equip0002");
    EquipPage* equipPage = openEquipPage();
    ASSERT_NE(equipPage, nullptr);
    // 弯刀, the lead's grade 2 weapon.
    const std::string blade = uidOf(22010030);
    const int level = stored(blade)->strength;
    operate(*equipPage, 0, blade);
    auto* window = page<equip::EquipStrengthenWindow>();
    ASSERT_NE(window, nullptr);
    const int before = silver();
    ASSERT_TRUE(tapOn(window->strengthenButton()));
    ASSERT_TRUE(waitFor([&] { return page<equip::EquipStrengthResultPage>() != nullptr; }));
    ASSERT_TRUE(settle());
    waitMs(400);
    auto* result = page<equip::EquipStrengthResultPage>();
    ASSERT_TRUE(tapOn(result->goOnButton()));
    ASSERT_TRUE(waitFor([&] { return commands(5, 2).size() == 2u && !client::ui::components::Loading::isLoading(); }));
    waitMs(300);
    EXPECT_EQ(stored(blade)->strength, level + 2);
    EXPECT_LT(silver(), before);
    EXPECT_EQ(result->resultLevel().to.get()->text(), std::to_string(level + 2));
    ASSERT_TRUE(tapOn(result->closeButton()));
    ASSERT_TRUE(waitFor([&] { return shownEquipPage() != nullptr; }));
    waitMs(300);

    // Refined with three 精铁 from the bag.
    equipPage = shownEquipPage();
    operate(*equipPage, 1, blade);
    auto* refine = page<equip::jinglian::EquipJingLianWindow>();
    ASSERT_NE(refine, nullptr);
    const int iron = data().bagData->getItemCount(25080001);
    ASSERT_GE(iron, 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapOn(refine->cells()[0].get()));
    ASSERT_TRUE(tapOn(refine->refineButton()));
    ASSERT_TRUE(waitFor([&] { return commands(5, 9).size() == 1u && !client::ui::components::Loading::isLoading(); }));
    waitMs(300);
    EXPECT_EQ(commands(5, 9)[0]["materials"], (Json{{"25080001", 3}}));
    EXPECT_EQ(data().bagData->getItemCount(25080001), iron - 3);
    EXPECT_EQ(stored(blade)->currJingLianValue, 60);
    refine = page<equip::jinglian::EquipJingLianWindow>();
    EXPECT_EQ(refine->cells()[0]->count(), iron - 3) << "the rebuilt window reads the bag afresh";
    ASSERT_TRUE(tapOn(refine->closeButton()));
    ASSERT_TRUE(waitFor([&] { return shownEquipPage() != nullptr; }));
    waitMs(300);

    // Reforged once: 精制 over its 修铸 from the seed.
    equipPage = shownEquipPage();
    operate(*equipPage, 2, blade);
    auto* forge = page<client::ui::displays::chongzhu::ChongZhuPage>();
    ASSERT_NE(forge, nullptr);
    ASSERT_TRUE(forge->tierButton(1)->visible());
    ASSERT_TRUE(tapOn(forge->tierButton(1)));
    ASSERT_TRUE(tapOn(forge->forgeButton()));
    ASSERT_TRUE(waitFor([&] { return forge->effectStarts() == 1 && !client::ui::components::Loading::isLoading(); }));
    EXPECT_EQ(commands(5, 16)[0]["type"], 1);
    EXPECT_EQ(stored(blade)->recasts.size(), 2u);
    EXPECT_NE(forge->attrText(1), "攻+0%");

    // Two pieces sold, one of grade 1, after the confirmation; the silver follows. The selling
    // page is a button beside the filters of the equipment page's first tab (every kind).
    EquipPage* equipment = openEquipPage();
    ASSERT_NE(equipment, nullptr);
    ASSERT_TRUE(tapOn(equipment->tabs()->tab(0)));
    ASSERT_EQ(equipment->tab(), 0);
    ASSERT_TRUE(tapOn(equipment->sellButton()));
    EXPECT_EQ(manager().selectType, -1);
    ASSERT_TRUE(waitFor([&] {
        auto* sell = page<equip::EquipSellPage>();
        return sell && sell->list() && sell->list()->size() > 0;
    }));
    ASSERT_TRUE(settle());
    waitMs(400);
    auto* sell = page<equip::EquipSellPage>();
    const auto& rows = sell->list()->rows();
    const std::size_t top = indexOf(*sell->list(), [](const EquipRow& r) { return r.apt == 1 && r.teamMember == -1; });
    const std::size_t low = indexOf(*sell->list(), [](const EquipRow& r) { return r.apt >= 3 && r.teamMember == -1; });
    ASSERT_LT(top, rows.size());
    ASSERT_LT(low, rows.size());
    const std::string topUid = rows[top].uid;
    const std::string lowUid = rows[low].uid;
    const int worth = rows[top].price + rows[low].price;
    for (std::size_t row : {low, top}) ASSERT_TRUE(tapOn(pictureOf(*cellOf(*sell->list(), row), "radio")));
    const int beforeSale = silver();
    ASSERT_TRUE(tapOn(sell->okButton()));
    waitMs(300);
    auto* confirm = testsupport::findOn<client::croe::PopNoticeWindow>(*stage);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), equip::EquipSellPage::CONFIRM_TEXT);
    EXPECT_TRUE(commands(5, 4).empty());
    ASSERT_TRUE(tapOn(confirm->okButton()));
    ASSERT_TRUE(waitFor([&] { return stored(topUid) == nullptr && stored(lowUid) == nullptr; }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(commands(5, 4).size(), 1u);
    EXPECT_EQ(commands(5, 4)[0]["equips"].size(), 2u);
    EXPECT_EQ(silver(), beforeSale + worth);
    EXPECT_EQ(ui()->nowPageIndex(), "0102");
}

TEST_F(EquipRoadTest, TheAutomaticRunStopsWithoutAReplyWhenItsPageIsLeftAndWhenAPostFails) {
    reachHome("equip0003");
    EquipPage* equipPage = openEquipPage();
    ASSERT_NE(equipPage, nullptr);
    const std::string knife = uidOf(22010001);
    operate(*equipPage, 0, knife);
    auto* window = page<equip::EquipStrengthenWindow>();
    ASSERT_NE(window, nullptr);

    // A step whose reply does not come within 17 s ends the run; the late reply is shown as a
    // result of its own and asks for nothing more.
    ASSERT_TRUE(tapOn(window->autoButton()));
    ASSERT_TRUE(manager().autoStrengthObj.has_value());
    waitMs(16800);
    EXPECT_TRUE(manager().autoStrengthObj.has_value()) << "still waiting";
    waitMs(400);
    EXPECT_FALSE(manager().autoStrengthObj.has_value());
    ASSERT_TRUE(waitFor([&] { return page<equip::EquipStrengthResultPage>() != nullptr; }));
    ASSERT_TRUE(settle());
    waitMs(400);
    EXPECT_EQ(commands(5, 2).size(), 1u);

    // A run whose post fails stops at once: the connection drops.
    auto* result = page<equip::EquipStrengthResultPage>();
    ASSERT_NE(result, nullptr);
    devserver::CmdService cmd{server};
    cmd.setFault(5, 2, {devserver::Fault::Kind::Drop});
    const std::size_t before = commands(5, 2).size();
    ASSERT_TRUE(tapOn(result->autoButton()));
    ASSERT_TRUE(waitFor([] { return !client::ui::components::Loading::isLoading(); }, 15000));
    EXPECT_FALSE(manager().autoStrengthObj.has_value());
    EXPECT_TRUE(noticed("网络连接失败！"));
    // The queue's own retries of that post end first.
    ASSERT_TRUE(settle());
    const std::size_t tried = commands(5, 2).size();
    EXPECT_GT(tried, before);
    cmd.clear();
    waitFor([] { return false; }, 600);
    waitMs(500);
    EXPECT_EQ(commands(5, 2).size(), tried) << "nothing more goes out";

    // A run goes on by itself (the failed one left the automatic button barred, so it starts as
    // that button starts it); leaving the page mid-run ends it.
    result = page<equip::EquipStrengthResultPage>();
    ASSERT_NE(result, nullptr);
    const auto piece = manager().selectEquip;
    manager().startAutoStrength({piece->teamMember, piece->memberPos, piece->uid});
    ASSERT_TRUE(waitFor([&] { return commands(5, 2).size() >= tried + 2; }));
    // The busy overlay lies over the page between steps: the page is left as its close does.
    result->close();
    EXPECT_FALSE(manager().autoStrengthObj.has_value());
    ASSERT_TRUE(settle());
    waitMs(500);
    const std::size_t sent = commands(5, 2).size();
    waitFor([] { return false; }, 600);
    waitMs(500);
    EXPECT_EQ(commands(5, 2).size(), sent) << "no step after the page was left";
}

TEST_F(EquipRoadTest, TheLowestGradesPickedByTenAreDecomposedIntoSilverAndMaterials) {
    reachHome("equip0004");
    EquipPage* equipPage = openEquipPage();
    ASSERT_NE(equipPage, nullptr);
    ASSERT_TRUE(tapOn(equipPage->tabs()->tab(EquipDataManager::TAB_DECOMPOSE)));
    waitMs(300);
    ASSERT_TRUE(tapOn(equipPage->okButton()));
    EXPECT_TRUE(noticed(EquipPage::PICK_NOTICE));
    EXPECT_TRUE(commands(5, 15).empty());

    ASSERT_TRUE(tapOn(equipPage->autoPickButton()));
    waitMs(300);
    const std::vector<std::string> picked = manager().equipFenJieIds;
    ASSERT_FALSE(picked.empty());
    int worth = 0;
    for (const std::string& uid : picked) {
        ASSERT_NE(stored(uid), nullptr);
        EXPECT_EQ(stored(uid)->teamMember, -1);
        worth += stored(uid)->shenjia / 2;
    }
    const int before = silver();
    const int iron = data().bagData->getItemCount(25080001);
    ASSERT_TRUE(tapOn(equipPage->okButton()));
    ASSERT_TRUE(waitFor([&] {
        return client::ui::components::KLPopUpManager::getPopUpByClassName<equip::FenJieResultPopWindow>() != nullptr;
    }));
    ASSERT_TRUE(settle());
    waitMs(400);
    ASSERT_EQ(commands(5, 15).size(), 1u) << "grades 3 and 4 go without a question";
    EXPECT_EQ(commands(5, 15)[0]["equips"].size(), picked.size());
    auto* result = client::ui::components::KLPopUpManager::getPopUpByClassName<equip::FenJieResultPopWindow>();
    const std::vector<std::string> shown = testsupport::textsOn(*result);
    const std::string head = "分解装备" + std::to_string(picked.size()) + "件";
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const std::string& t) { return t.starts_with(head); })) << head;
    for (const std::string& uid : picked) EXPECT_EQ(stored(uid), nullptr) << uid << " is gone";
    EXPECT_EQ(silver(), before + worth);
    EXPECT_GT(data().bagData->getItemCount(25080001), iron) << "weapons give 精铁";
    // The new bag rebuilt the list without the pieces, and the picks with it.
    EXPECT_TRUE(manager().equipFenJieIds.empty());
    for (const EquipRow& row : equipPage->equipList()->rows())
        EXPECT_EQ(std::ranges::count(picked, row.uid), 0) << row.uid;
    result->closeWindow();
}

}  // namespace
