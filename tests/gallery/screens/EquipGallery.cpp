// The equipment and gem screens with the development world's kind of bag: the equipment page's
// tabs, the information windows, the gem page's two tabs and its windows.
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/GlobalVars.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "client/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "client/ui/displays/baoshi/GemstonePage.h"
#include "client/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "client/ui/displays/chongzhu/ChongZhuPage.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/equip/EquipPage.h"
#include "client/ui/displays/equip/EquipSelectPage.h"
#include "client/ui/displays/equip/EquipSellPage.h"
#include "client/ui/displays/equip/EquipStrengthResultPage.h"
#include "client/ui/displays/equip/EquipStrengthenWindow.h"
#include "client/ui/displays/equip/FenJieResultPopWindow.h"
#include "client/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "client/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using Json = engine::codec::Json;
namespace equip = client::net::data::equip;
using client::ui::displays::baoshi::GemstoneItemInfoPopWindow;
using client::ui::displays::baoshi::GemstonePage;
using client::ui::displays::equip::EquipPage;

// The weapon that the tests share. teamMember 0 ties it to the lead whom seed puts in the team,
// and uid w1 is how a window can name it. It has one gem id and three zeros in stones, and two
// open recasts, the second with the text "null" as its attr. It is const: a test that needs a
// variant copies it first.
const Json WORN = Json::parse(R"({"itemid": 22010030, "uid": "w1", "strength": 12, "shenjia": 800, "jingLianLevel": 2,
    "teamMember": 0, "memberPos": 0, "stones": [27010001, 0, 0, 0],
    "recasts": [{"add": 5, "attr": "HIT", "addValue": 6, "attrValue": 12, "open": 1},
                {"add": 8, "attr": "null", "addValue": 4, "attrValue": 0, "open": 1}]})");

// Makes a new object from Json on each call. Where a caller dereferences the result in place, the
// object lives only to the end of that statement, so the receiver has to copy what it wants to
// keep.
template <class Record>
std::shared_ptr<Record> record(const Json& json) {
    auto made = std::make_shared<Record>();
    made->fromObject(json);
    return made;
}

// GoogleTest makes a new fixture for each test, but data() reaches the one shared data centre.
// Each test therefore calls seed first to overwrite what the last one left, then sets its
// selection, and opens the page last.
class EquipGallery : public GalleryFixture {
protected:
    client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // A level-20 player with gems on, the world's kind of equipment, fragments and gems, and a
    // lead who wears the weapon.
    void seed(bool gems = true) {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 20;
        player->yinbi = 50000;
        data().player = player;
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        // Turns the gem switch alone on or off; the gem bag at the end of seed is saved either
        // way.
        setting->openBaoShi = gems;
        // Replaces the whole settings object, so the other switches go back to their defaults.
        client::GlobalVars::setting() = setting;
        // The worn weapon is at index 0 and the pieces from ids follow it from index 1; the
        // reforge tests rely on these positions.
        Json equips = Json::array({WORN});
        const int ids[] = {22010001, 22010002, 22010003, 22019001, 22020001,
                           22020002, 22020003, 22030001, 22030002, 22030003};
        int n = 0;
        // n is raised inside the uid entry, and braced lists are evaluated left to right, so
        // strength and shenjia see the new value. The first piece is u1 with strength 1 + 1 % 4 =
        // 2 and shenjia 100; the fourth is u4 with strength 1 and shenjia 400. Moving uid below
        // them would shift both by one piece. A teamMember of -1 means that nobody wears the
        // piece.
        for (int id : ids)
            equips.push_back({{"itemid", id},
                              {"uid", "u" + std::to_string(++n)},
                              {"strength", 1 + n % 4},
                              {"shenjia", 100 * n},
                              {"teamMember", -1}});
        data().save(ClientDataType::EQUIP_BAG_DATA, record<equip::EquipBagData>({{"equips", equips}}));
        // The line-up's lead wears the weapon: its rows name him.
        data().save(ClientDataType::TEAM_RES,
                    record<client::net::data::team::TeamRes>(Json::parse(
                        R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10000001, "level": 10}}]}})")));
        data().save(ClientDataType::EQUIP_FRAGMENT_BAG_DATA,
                    record<equip::FragmentBagData>(Json::parse(
                        R"({"fragments": [{"id": 13010002, "count": 30}, {"id": 13020002, "count": 4}]})")));
        // The gem level-up test reads this record back under the same key, and the level-up
        // window's row repeats the 7 of gem 27010001.
        data().save(ClientDataType::BAOSHI_OPEN_RES,
                    record<equip::StoneBagData>(Json::parse(R"({"items": [{"itemid": 27010001, "quantity": 7},
                        {"itemid": 27010002, "quantity": 3}, {"itemid": 27020001, "quantity": 4}, {"itemid": 27030003, "quantity": 2}]})")));
    }
    // Hands back null when the page did not come up. The check is left to the tests because ASSERT
    // macros work only in functions that return void.
    EquipPage* equipPage() {
        showPage("0102");
        return page<EquipPage>();
    }
    // The worn weapon chosen for the gem page, as its row's inlay button does.
    void chooseWornWeapon() {
        auto& manager = *data().equipData;
        // Built from WORN itself, not read from the bag. The result is dereferenced at once, so
        // WORN has to stay a piece that bagRow can make a row for.
        auto row = client::ui::data::EquipDataManager::bagRow(*record<equip::EquipData>(WORN), 0, 0);
        // The row is copied into an object that the manager shares, and is in place before
        // getEquipXiangQianInfo is called.
        manager.selectEquip = std::make_shared<client::ui::data::EquipRow>(*row);
        manager.getEquipXiangQianInfo();
    }
    // The refine and reforge materials in the item bag.
    void materials() {
        // Not part of seed, so the refine and reforge tests call this themselves. The refine test
        // takes four units from one cell and three from the other, so the stocks of 9 and 3 must
        // not drop below that.
        data().save(ClientDataType::BAG_DATA, record<client::net::data::item::ItemBagData>(Json::parse(R"({"items": [
            {"itemid": 25080001, "quantity": 9}, {"itemid": 25080002, "quantity": 3}, {"itemid": 24000071, "quantity": 12},
            {"itemid": 24000072, "quantity": 6}, {"itemid": 24000073, "quantity": 2}]})")));
    }
    // The worn weapon after a strengthening that gained two levels.
    void strengthenedTwice() {
        chooseWornWeapon();
        // A second parse of WORN, so raising its strength from 12 to 14 leaves the chosen row at
        // 12. That gap is the two levels gained.
        auto reply = record<equip::EquipData>(WORN);
        reply->strength = reply->strength + 2;
        data().equipData->strengthResult = reply;
    }
};

TEST_F(EquipGallery, EquipPage__strengthen) {
    seed();
    // No tab is selected, so this shows the one the page opens on.
    ASSERT_NE(equipPage(), nullptr);
}

TEST_F(EquipGallery, EquipPage__refineWithoutGems) {
    seed(false);
    EquipPage* shown = equipPage();
    ASSERT_NE(shown, nullptr);
    shown->selectTab(1);
    settleFrames(300);
}

TEST_F(EquipGallery, EquipPage__decomposeAutoPicked) {
    seed();
    EquipPage* shown = equipPage();
    ASSERT_NE(shown, nullptr);
    // The tab is switched before autoPick, so that the pick is made with the decompose tab in
    // front.
    shown->selectTab(3);
    shown->autoPick();
    settleFrames(300);
}

TEST_F(EquipGallery, EquipPage__fragments) {
    seed();
    EquipPage* shown = equipPage();
    ASSERT_NE(shown, nullptr);
    shown->selectTab(4);
    settleFrames(300);
}

TEST_F(EquipGallery, EquipInfoPanel__owned) {
    seed(false);
    openWindow(std::make_unique<client::ui::displays::equip::EquipInfoPanel>(*record<equip::EquipData>(WORN), 1));
}

TEST_F(EquipGallery, EquipInfoPanel__merged) {
    seed(false);
    // Filled by hand with an id and a strength; the other fields keep their defaults, so it is not
    // tied to a piece in the bag.
    equip::EquipData piece;
    piece.itemid = 22020001;
    piece.strength = 1;
    openWindow(std::make_unique<client::ui::displays::equip::EquipInfoPanel>(piece, 2, "合成成功"));
}

TEST_F(EquipGallery, GemstoneItemInfoPopWindow__withGemsAndTiers) {
    seed();
    openWindow(std::make_unique<GemstoneItemInfoPopWindow>(*record<equip::EquipData>(WORN), 4));
}

TEST_F(EquipGallery, FenJieResultPopWindow__fourItems) {
    seed();
    // u1 and u2 are uids that seed hands out, to 22010001 and 22010002, so the reply names pieces
    // the bag really has.
    openWindow(std::make_unique<client::ui::displays::equip::FenJieResultPopWindow>(*record<equip::EquipSmeltRes>(
        Json::parse(R"({"yinbi": 1200, "equips": ["u1", "u2"], "items": [{"itemid": 25010001, "quantity": 2},
            {"itemid": 25010002, "quantity": 1}, {"itemid": 25080001, "quantity": 3}, {"itemid": 25080002, "quantity": 1}]})"))));
}

TEST_F(EquipGallery, EquipSelectPage__weapons) {
    seed();
    // The page is opened by number and takes no arguments, so the position to fill travels through
    // the manager and must be set first.
    data().equipData->selectEquipPos = 0;
    showPage("0207");
    ASSERT_NE(page<client::ui::displays::equip::EquipSelectPage>(), nullptr);
}

TEST_F(EquipGallery, GemstonePage__inlay) {
    seed();
    chooseWornWeapon();
    showPage("0517");
    ASSERT_NE(page<GemstonePage>(), nullptr);
}

TEST_F(EquipGallery, GemstonePage__levelUp) {
    seed();
    chooseWornWeapon();
    showPage("0517");
    ASSERT_NE(page<GemstonePage>(), nullptr);
    page<GemstonePage>()->selectTab(GemstonePage::TAB_LEVEL_UP);
    // Hands the page the gem bag that seed saved, with the key given as a type, once the level-up
    // tab is in front.
    page<GemstonePage>()->setData(client::ui::kit::From<ClientDataType::BAOSHI_OPEN_RES>{},
                                  data().get(ClientDataType::BAOSHI_OPEN_RES));
    settleFrames(300);
}

TEST_F(EquipGallery, GemstoneSelectPopWindow__bag) {
    seed();
    // w1 is the uid of WORN, which seed puts in the bag.
    openWindow(std::make_unique<client::ui::displays::baoshi::GemstoneSelectPopWindow>(12, "w1", 1));
}

TEST_F(EquipGallery, GemstoneLevelUpPopWindow__twoSteps) {
    seed();
    // The id and the 7 match the gem bag from seed; keep them in step.
    auto& window = openWindow(std::make_unique<client::ui::displays::baoshi::GemstoneLevelUpPopWindow>(
        client::ui::displays::baoshi::StoneRow{0, 27010001, 7, 1}));
    // Two calls, one for each step up from where the window starts.
    window.onTlistener(true);
    window.onTlistener(true);
    settleFrames(300);
}

TEST_F(EquipGallery, EquipStrengthenWindow__refinedWeapon) {
    seed();
    chooseWornWeapon();
    showPage("02010201");
    ASSERT_NE(page<client::ui::displays::equip::EquipStrengthenWindow>(), nullptr);
}

TEST_F(EquipGallery, EquipStrengthenWindow__shortOfSilver) {
    seed();
    // Has to come after seed, which stores a new player with 50000 silver and would undo it.
    data().player->yinbi = 10;
    chooseWornWeapon();
    showPage("02010201");
    ASSERT_NE(page<client::ui::displays::equip::EquipStrengthenWindow>(), nullptr);
}

TEST_F(EquipGallery, EquipStrengthResultPage__twoLevels) {
    seed();
    strengthenedTwice();
    showPage("02010202");
    ASSERT_NE(page<client::ui::displays::equip::EquipStrengthResultPage>(), nullptr);
}

TEST_F(EquipGallery, EquipSellPage__twoTicked) {
    seed();
    // Set before the page opens, as the selection reaches the page through the manager.
    data().equipData->selectType = -1;
    showPage("02010203");
    auto* sell = page<client::ui::displays::equip::EquipSellPage>();
    ASSERT_NE(sell, nullptr);
    sell->toggle(0);
    sell->toggle(2);
    // Giving the list its own rows again after both toggles makes it show them in their new state.
    sell->list()->setRows(sell->list()->rows());
    settleFrames(300);
}

TEST_F(EquipGallery, EquipJingLianWindow__materialsChosen) {
    seed();
    materials();
    chooseWornWeapon();
    data().equipData->getJingLianEquipData();
    showPage("02010204");
    auto* window = page<client::ui::displays::equip::jinglian::EquipJingLianWindow>();
    ASSERT_NE(window, nullptr);
    // Checked with ASSERT because the code below chooses from cell 1, which needs a second cell to
    // exist.
    ASSERT_EQ(window->cells().size(), 2u);
    // Three 精钢 and four 精铁 take the stage-2 weapon past stage 3.
    for (int i = 0; i < 3; ++i) window->chooseUnit(1);
    for (int i = 0; i < 4; ++i) window->chooseUnit(0);
    // EXPECT and not ASSERT: a wrong forecast fails the test, yet the frames still run and the
    // screen can be looked at.
    EXPECT_EQ(window->predictedStage(), 3);
    settleFrames(300);
}

TEST_F(EquipGallery, JingLianReslutPopWindow__stageUp) {
    seed();
    chooseWornWeapon();
    data().equipData->getJingLianEquipData();
    // Follows on from WORN: the same item and strength 12, with the refine level up from 2 to 3
    // and the value from 132 to 135.
    openWindow(std::make_unique<client::ui::displays::equip::jinglian::JingLianReslutPopWindow>(Json::parse(
        R"({"itemid": 22010030, "jingLianLevel": 3, "strength": 12, "subType": "atk", "orgArr": 132, "chgArr": 135})")));
}

TEST_F(EquipGallery, ChongZhuPage__neverForged) {
    seed();
    materials();
    // 火枪, a grade 2 weapon never reforged.
    auto& manager = *data().equipData;
    // Index 0 is WORN, so index 3 is the third piece from ids: u3, item 22010003, with no recasts.
    // The reference points into the stored bag, so the bag must not be replaced while it is in
    // use.
    const auto& gun = data().get(ClientDataType::EQUIP_BAG_DATA)->equips.value()[3];
    manager.selectEquip =
        std::make_shared<client::ui::data::EquipRow>(*client::ui::data::EquipDataManager::bagRow(gun, 0, 0));
    manager.getEquipChongZhuData();
    showPage("0600");
    ASSERT_NE(page<client::ui::displays::chongzhu::ChongZhuPage>(), nullptr);
}

TEST_F(EquipGallery, ChongZhuPage__threeTiersForgeTheTop) {
    seed();
    materials();
    // The worn weapon with all three tiers done.
    auto bag = data().get(ClientDataType::EQUIP_BAG_DATA);
    // A copy, so the third tier stays out of WORN and the other tests still see two.
    Json worn = WORN;
    worn["recasts"].push_back({{"add", 15}, {"attr", "BSK"}, {"addValue", 9}, {"attrValue", 20}, {"open", 1}});
    // bag points at the stored record, so writing index 0 changes what the data centre holds and
    // no save is needed. The row chosen next is still built from WORN; the third tier is in the
    // bag alone.
    bag->equips.value()[0] = *record<equip::EquipData>(worn);
    chooseWornWeapon();
    data().equipData->getEquipChongZhuData();
    showPage("0600");
    auto* forge = page<client::ui::displays::chongzhu::ChongZhuPage>();
    ASSERT_NE(forge, nullptr);
    // Tiers count from 0, so 2 is the third. Checking before chooseTier is what proves that the
    // page picked the top tier by itself.
    EXPECT_EQ(forge->chosenTier(), 2);
    forge->chooseTier(2);
    settleFrames(500);
}

}  // namespace
}  // namespace gallery
