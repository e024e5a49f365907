// The stakes game's model (what a stake is, whether the player can put it up and which owned
// thing a throw takes, the hands an outcome shows, the rows a VIP level fills, when an offer
// reaches the screens and what a throw's reply does), the prayer's daily allowance and its
// outcome's counts, the fishing model's coupon offers, and a retreat's cell states, countdown
// and result lines, all on the real tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../UiFixture.h"
#include "TableWriter.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/net/data/huodong/CaiQuanPairData.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/FudisInfo.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "client/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "client/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianPane.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanCell.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanResultWindow.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanSelectRolePage.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "support/UnsentRequests.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::data::CaiQuanDataManager;
using client::ui::data::KaoRouDataManager;
using client::ui::data::QiYuDataManager;
using Json = engine::codec::Json;
namespace huodong = client::net::data::huodong;

// Builds a record the way a reply does, by letting its own fromObject read JSON, so a test names
// just the fields it needs. The shared pointer is the form the data centre's save and the models'
// handlers take.
template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

// Puts the real tables, a clock moved by hand, a notice log and the fixture's timers behind the
// game's singletons. The hub, the centre and the models are reached through static accessors, so a
// test sets the player, bags and offer it relies on before it acts.
class ChanceTrainingDataTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* source = std::getenv("TOLVANE_SOURCE_DIR");
        // A fatal assertion leaves SetUp at once, which matters here because building a path from
        // a null pointer is undefined.
        ASSERT_NE(source, nullptr);
        const auto pack = dir / "pack";
        // The tables are packed from the source tree into this test's own directory, so the ids,
        // names and prices expected below come from the game's data and change with it.
        ASSERT_TRUE(respack::writeTables(std::filesystem::path(source) / "assets" / "dat", pack).ok());
        // The resolver outlives SetUp, so it holds the pack path by value. A reference to the
        // local would dangle by the first table lookup.
        client::common::dat::DatTool::setFileResolver(
            [pack](const std::string& relative) -> std::optional<std::filesystem::path> {
                const auto path = pack / relative;
                return std::filesystem::exists(path) ? std::optional(path) : std::nullopt;
            });
        // Arrival times come from nowMs through the captured fixture. A test passes time by adding
        // to nowMs; no real waiting is involved, and the exact millisecond of a limit can be
        // tested.
        client::net::data::ArrivalClock::setSource([this] { return nowMs; });
        client::croe::GameHandle::Hooks hooks;
        // A notice is logged instead of drawn. The hook still has to hand back a display object,
        // so it returns an empty sprite.
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::make_unique<engine::display::Sprite>();
        };
        hub().setHooks(std::move(hooks));
        // Delays asked of the hub go to the fixture's timers. Adding to nowMs does not fire them,
        // so the clock and pending deliveries can be tested apart.
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
    }
    // The clock source captures this fixture, so it is cleared before the object goes away; the
    // table resolver is dropped with it. The base is torn down last, the reverse of SetUp.
    void TearDown() override {
        client::net::data::ArrivalClock::setSource({});
        client::common::dat::DatTool::reset();
        UiFixture::TearDown();
    }
    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static client::game::dataCenter::DataCenter& centre() { return hub().data(); }
    static CaiQuanDataManager& model() { return client::ui::data::caiQuanData(); }
    // Replaces the centre's player data with one that has just these amounts: yinbi is the silver,
    // yuanbao the gold. Whatever reads the VIP level afterwards sees this one.
    static void player(int silver, int gold, int vip = 0) {
        centre().initPlayerData(
            record<client::net::data::player::PlayerData>({{"yinbi", silver}, {"yuanbao", gold}, {"vip", vip}}));
    }
    // Bags of the player's stakes: a worn and a strengthened short blade before a free one, a
    // used and a level-2 sweep before a free one, three roast dinners.
    static void bags() {
        // The free blade comes third under its item id, so a lookup that stopped at the first
        // matching id would return "worn". A teamMember of -1 marks a piece nobody wears, and
        // strength 1 is the unstrengthened state. Item 22010002 exists at strength 3 alone, so it
        // is owned yet cannot be staked.
        centre().save(
            ClientDataType::EQUIP_BAG_DATA,
            record<client::net::data::equip::EquipBagData>(
                {{"equips",
                  {{{"uid", "worn"}, {"itemid", 22010001}, {"quantity", 1}, {"strength", 1}, {"teamMember", 0}},
                   {{"uid", "strong"}, {"itemid", 22010001}, {"quantity", 1}, {"strength", 2}, {"teamMember", -1}},
                   {{"uid", "free"}, {"itemid", 22010001}, {"quantity", 1}, {"strength", 1}, {"teamMember", -1}},
                   {{"uid", "strong-only"},
                    {"itemid", 22010002},
                    {"quantity", 1},
                    {"strength", 3},
                    {"teamMember", -1}}}}}));
        // The same trap for skills: "used" fails by its teamMember and "lv2" by its level, which
        // leaves "sweep" as the one that can be staked.
        centre().save(
            ClientDataType::SKILL_BAG_DATA,
            record<client::net::data::skill::SkillBagData>(
                {{"skills",
                  {{{"uid", "used"}, {"itemid", 21010001}, {"quantity", 1}, {"level", 1}, {"teamMember", 2}},
                   {{"uid", "lv2"}, {"itemid", 21010001}, {"quantity", 1}, {"level", 2}, {"teamMember", -1}},
                   {{"uid", "sweep"}, {"itemid", 21010001}, {"quantity", 1}, {"level", 1}, {"teamMember", -1}}}}}));
        // One entry with quantity 3 stands for the three dinners, so a stake is measured against
        // the entry's quantity and not against the number of entries.
        centre().save(ClientDataType::BAG_DATA,
                      record<client::net::data::item::ItemBagData>(
                          {{"items", Json::array({{{"uid", "dinner"}, {"itemid", 24000001}, {"quantity", 3}}})}}));
    }
    // An offer of three pairs: 1000 silver, two roast dinners (24000001), and a third whose stake
    // is the caller's. Passing 0 gives a third pair without a stake, which filledRows does not
    // count.
    static std::shared_ptr<huodong::CaiQuanQueryReuslt> offer(int thirdFrom) {
        return record<huodong::CaiQuanQueryReuslt>(
            {{"lastRefreshTime", 3600},
             {"pair0", {{"fromId", 1}, {"fromCount", 1000}, {"toId", 24000003}, {"toCount", 2}}},
             {"pair1", {{"fromId", 24000001}, {"fromCount", 2}, {"toId", 5}, {"toCount", 20}}},
             {"pair2", {{"fromId", thirdFrom}, {"fromCount", 1}, {"toId", 1}, {"toCount", 5000}}}});
    }

    // Milliseconds, read by the arrival clock at the time of each call.
    int nowMs = 100000;
    // Notice texts in the order they were raised. Tests that loop over cases clear it per case,
    // because they compare the whole vector.
    std::vector<std::string> notices;
};

TEST_F(ChanceTrainingDataTest, AStakeIsNamedHeldAndTakenByItsKind) {
    // The amounts sit exactly on the limits tried below: 1000 silver covers a stake of 1000 and
    // fails 1001, 9 gold covers 9 and fails 10.
    player(1000, 9);
    bags();
    // The uid is optional because finding a piece to send and holding enough of it are separate
    // answers. An empty optional means no suitable piece was found.
    struct Case {
        int id;
        int count;
        const char* name;
        bool held;
        std::optional<std::string> uid;
    };
    // A uid alone does not prove the stake is held: four dinners still find "dinner" while the
    // held check fails on 4 > 3, and two short blades still find "free". Callers need both checks.
    const Case cases[] = {
        {1, 1000, "银币", true, ""},
        {1, 1001, "银币", false, ""},
        {5, 9, "元宝", true, ""},
        {5, 10, "元宝", false, ""},
        {22010001, 1, "短刀", true, "free"},         // neither the worn nor the strengthened piece
        {22010001, 2, "短刀", false, "free"},        // the free piece's quantity is compared
        {22010002, 1, "鱼叉", false, std::nullopt},  // held only strengthened
        {21010001, 5, "横扫", true, "sweep"},        // a skill's count is not compared
        {21020001, 1, "海图预判", false, std::nullopt},
        {24000001, 3, "杰克烤肉", true, "dinner"},
        {24000001, 4, "杰克烤肉", false, "dinner"},
        {25070001, 1, "修炼卷轴", false, std::nullopt},
        {26000001, 1, "26000001", false, std::nullopt},  // a shell is no stake of this game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " x" + std::to_string(c.count));
        EXPECT_EQ(CaiQuanDataManager::getItemName(c.id), c.name);
        EXPECT_EQ(CaiQuanDataManager::hasItemWithLevel1(c.id, c.count), c.held);
        EXPECT_EQ(CaiQuanDataManager::getItemUid(c.id), c.uid);
    }
}

// The hand is worked out backwards from the player's throw and outcome. The outcome is the
// player's, so WON with paper means the host showed rock, and EVEN repeats the player's own hand.
TEST_F(ChanceTrainingDataTest, TheHostsHandFollowsTheThrowAndTheOutcome) {
    using M = CaiQuanDataManager;
    struct Case {
        int thrown;
        int outcome;
        int host;
    };
    const Case cases[] = {
        {M::ROCK, M::WON, M::SCISSORS},   {M::ROCK, M::EVEN, M::ROCK},     {M::ROCK, M::LOST, M::PAPER},
        {M::SCISSORS, M::WON, M::PAPER},  {M::SCISSORS, M::LOST, M::ROCK}, {M::PAPER, M::WON, M::ROCK},
        {M::PAPER, M::LOST, M::SCISSORS}, {M::PAPER, M::EVEN, M::PAPER},
    };
    for (const Case& c : cases) EXPECT_EQ(M::hostThrow(c.thrown, c.outcome), c.host) << c.thrown << "/" << c.outcome;
}

TEST_F(ChanceTrainingDataTest, TheThirdRowIsFilledFromVipFourWhenTheOfferHasIt) {
    // Both conditions are needed for a third row. VIP 3 stays at two rows although the offer has a
    // third pair, and VIP 4 stays at two when that pair's stake id is 0.
    EXPECT_EQ(CaiQuanDataManager::filledRows(*offer(24000001), 3), 2);
    EXPECT_EQ(CaiQuanDataManager::filledRows(*offer(24000001), 4), 3);
    EXPECT_EQ(CaiQuanDataManager::filledRows(*offer(0), 4), 2);
}

TEST_F(ChanceTrainingDataTest, AnOfferSoonAfterAThrowReachesTheScreensASecondLater) {
    player(5000, 0);
    bags();
    // With no throw before it, the offer goes straight into the centre and leaves no delivery
    // waiting under the "caiQuan" key.
    model().onUpdateQueryResult(offer(0));
    EXPECT_FALSE(hub().hasPendingDelivery("caiQuan")) << "the first offer at once";
    ASSERT_NE(centre().get(ClientDataType::CAI_QUAN_DATA), nullptr);

    // Collects the requests the code would send, so they can be counted by label without a
    // connection.
    testsupport::UnsentRequests sent;
    // throwAt takes no pair; it uses the one caiQuanItemIndex points at, so the index has to be
    // set first. Index 0 is the 1000 silver stake, which the player's 5000 covers.
    model().caiQuanItemIndex = 0;
    EXPECT_TRUE(model().throwAt(CaiQuanDataManager::PAPER));
    EXPECT_EQ(sent.count("stakes throw"), 1);
    EXPECT_EQ(model().lastCaiQuan, CaiQuanDataManager::PAPER);
    // One millisecond short of two seconds after the throw, a new offer is held back as a pending
    // delivery.
    nowMs += 1999;
    model().onUpdateQueryResult(offer(0));
    EXPECT_TRUE(hub().hasPendingDelivery("caiQuan"));
    // At exactly 2000 ms the offer counts as outside the window. Moving nowMs fires no timer, so
    // the earlier pending delivery is gone because this offer replaced it, not because it ran.
    nowMs += 1;
    model().onUpdateQueryResult(offer(0));
    EXPECT_FALSE(hub().hasPendingDelivery("caiQuan")) << "two seconds after the throw, at once";
}

TEST_F(ChanceTrainingDataTest, AThrowKeepsTheOfferAsItWasAndAStakeWithoutUidSendsNothing) {
    player(5000, 0);
    bags();
    model().onUpdateQueryResult(offer(0));
    testsupport::UnsentRequests sent;
    // Index 1 is the pair that stakes two roast dinners, 24000001.
    model().caiQuanItemIndex = 1;
    EXPECT_TRUE(model().throwAt(CaiQuanDataManager::ROCK));
    // The clock has not moved since the throw, so this offer falls inside the two-second window.
    // The model's current pair changes to it at once all the same, while the cached pair stays the
    // one thrown for; the result must be shown from the cached one.
    model().onUpdateQueryResult(record<huodong::CaiQuanQueryReuslt>({{"pair1", {{"fromId", 1}, {"toId", 5}}}}));
    ASSERT_NE(model().getCachedCaiQuanData(), nullptr);
    EXPECT_EQ(model().getCachedCaiQuanData()->fromId, 24000001) << "the result shows the pair thrown for";
    EXPECT_EQ(model().getCurrentCaiQuanData()->fromId, 1);

    // The stake becomes a skill, 21020001, that is not in the bags, so there is no uid to send.
    model().onUpdateQueryResult(record<huodong::CaiQuanQueryReuslt>({{"pair0", {{"fromId", 21020001}}}}));
    model().caiQuanItemIndex = 0;
    // Drops the first throw's request, so the empty list below speaks for the refused throw alone.
    sent.clear();
    // A stake without a uid makes throwAt return false and raise a notice before a request goes
    // out.
    EXPECT_FALSE(model().throwAt(CaiQuanDataManager::ROCK));
    EXPECT_TRUE(sent.all().empty());
    EXPECT_EQ(notices, (std::vector<std::string>{"物品不存在"}));
}

TEST_F(ChanceTrainingDataTest, AnAcceptedThrowAsksForTheStakesBagAndIsPushed) {
    player(5000, 0);
    bags();
    model().onUpdateQueryResult(offer(0));
    // Staking the dinners decides what is asked for later: an item stake leads to a request for
    // the item bag.
    model().caiQuanItemIndex = 1;
    model().throwAt(CaiQuanDataManager::ROCK);
    // Created after the throw so that the throw's own request is not in the list, and the
    // comparison below can be exact.
    testsupport::UnsentRequests sent;
    // With success false the handler neither asks for a bag nor stores a result, although the
    // reply carries a rand.
    model().onCaiQuanResult(record<huodong::CaiQuanDoResult>({{"rand", 2}, {"success", false}}));
    EXPECT_TRUE(sent.all().empty());
    EXPECT_EQ(centre().get(ClientDataType::CAI_QUAN_RESULT), nullptr) << "a refused throw changes nothing";
    // An accepted reply does three things: it requests the stake's bag, since its contents have
    // changed, keeps rand as lastResult, and stores the result in the centre for the screens.
    model().onCaiQuanResult(record<huodong::CaiQuanDoResult>({{"rand", 2}, {"success", true}}));
    EXPECT_EQ(sent.all(), (std::vector<std::string>{"the bag request"}));
    EXPECT_EQ(model().lastResult, 2);
    ASSERT_NE(centre().get(ClientDataType::CAI_QUAN_RESULT), nullptr);
}

TEST_F(ChanceTrainingDataTest, PrayersADayFollowTheVipLevel) {
    struct Case {
        int vip;
        int allowed;
    };
    // The allowance is looked up per level and does not follow a formula: levels 0 and 2 give 1, 3
    // gives 2, 4 gives 3, and 10 jumps to 11. Level 15 falls back to the basic 1.
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{10, 11}, Case{15, 1}})
        EXPECT_EQ(QiYuDataManager::prayerAllowance(c.vip), c.allowed) << "VIP " << c.vip;
    EXPECT_EQ(QiYuDataManager::prayerItemId(), 24000043);
    // The member chosen and the one whose souls are prayed for can have different ids: 10000004
    // leads to 10000002. An id without a target gives 0, which the prayer cell takes as a reason
    // to refuse.
    EXPECT_EQ(QiYuDataManager::getTargeRoleId(10000004), 10000002);
    EXPECT_EQ(QiYuDataManager::getTargeRoleId(10000009), 0);
}

TEST_F(ChanceTrainingDataTest, APrayersOutcomeCountsTheStoredStateAgain) {
    // The stored state starts without counts, so the counts found afterwards must have come from
    // the outcome.
    centre().save(ClientDataType::XU_YUAN_DATA, record<huodong::XuyuanData>({{"soulId", 10000001}}));
    // The outcome is merged into the state already in the centre. Its counts overwrite the stored
    // ones, while souleGet, 10000002, does not take the place of the chosen soulId.
    client::ui::data::qiyuData().onXuyuanResult(record<huodong::XuyuanRes>(
        {{"freeCount", 1}, {"vipCount", 2}, {"soulId", 10000001}, {"souleGet", 10000002}, {"count", 5}}));
    const auto state = centre().get(ClientDataType::XU_YUAN_DATA);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->freeCount, 1);
    EXPECT_EQ(state->vipCount, 2);
    EXPECT_EQ(state->soulId, 10000001);
}

TEST_F(ChanceTrainingDataTest, APrayerIsSentOnlyWithPrayersLeftAndAMemberThatBringsSouls) {
    using client::ui::displays::qiyu::xuyuan::XuYuanCell;
    // The free and VIP counts are prayers already used, and their sum is what is held against the
    // day's allowance.
    struct Case {
        int vip;
        int freeCount;
        int vipCount;
        int soulId;
        const char* notice;  // null: the prayer is sent
    };
    // VIP 3 allows two prayers, so 1+0 used still sends and 1+1 is refused. A member id of 0 and
    // one without a target are refused alike. The last case fails both rules and shows their
    // order: the used-up notice wins over the missing target.
    for (const Case c : {
             Case{0, 0, 0, 10000005, nullptr},
             Case{0, 1, 0, 10000005, XuYuanCell::USED_UP},
             Case{2, 1, 0, 10000005, XuYuanCell::USED_UP},
             Case{3, 1, 0, 10000005, nullptr},
             Case{3, 1, 1, 10000005, XuYuanCell::USED_UP},
             Case{0, 0, 0, 0, XuYuanCell::NO_TARGET},
             Case{0, 0, 0, 10000009, XuYuanCell::NO_TARGET},
             Case{0, 1, 0, 0, XuYuanCell::USED_UP},
         }) {
        // The cell's data carries the used counts but not the VIP level, which comes from the
        // player in the centre, so the player is set before the prayer.
        player(0, 0, c.vip);
        notices.clear();
        // A fresh collector per case keeps one case's prayer out of the next one's count.
        testsupport::UnsentRequests sent;
        XuYuanCell cell;
        cell.setData(ClientDataType::XU_YUAN_DATA.name(),
                     client::croe::UiData(record<huodong::XuyuanData>(
                         {{"freeCount", c.freeCount}, {"vipCount", c.vipCount}, {"soulId", c.soulId}})));
        cell.onPray();
        const std::string label = "VIP " + std::to_string(c.vip) + " used " + std::to_string(c.freeCount) + "+" +
                                  std::to_string(c.vipCount) + " member " + std::to_string(c.soulId);
        if (c.notice) {
            EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << label;
            EXPECT_EQ(sent.count("prayer"), 0) << label;
        } else {
            EXPECT_TRUE(notices.empty()) << label;
            EXPECT_EQ(sent.count("prayer"), 1) << label;
        }
        cell.dispose();
    }
    EXPECT_EQ(XuYuanCell::countLabel(1, 2), "祈祷次数:1/2");
}

TEST_F(ChanceTrainingDataTest, APrayersTextsKeepTheirQuotesAndTheRowsTheirStates) {
    using client::ui::displays::qiyu::xuyuan::XuYuanResultWindow;
    using client::ui::displays::qiyu::xuyuan::XuYuanSelectRolePage;
    // The closing quote U+201D comes before the name and the opening U+201C after it. The escapes
    // keep that order visible, as the two marks are easily confused in an editor.
    EXPECT_EQ(XuYuanResultWindow::gainLine(5, "珊瑚"), "恭喜船长，您获得5个\u201d珊瑚\u201c灵魂");
    struct Case {
        bool enabled;
        int inTeam;
        bool inSubTeam;
        std::string state;
    };
    // The order of the checks is the rule here. A member who cannot be prayed for says so even
    // while in the team, and being in the team hides being in the guarding formation.
    for (const Case& c : {Case{false, 1, false, "无法祈祷"}, Case{true, 1, true, "已出战"},
                          Case{true, 0, true, "已入守护之阵"}, Case{true, 0, false, ""}}) {
        client::ui::data::crew::WishRow row;
        row.enableXuYuan = c.enabled;
        row.inTeam = c.inTeam;
        EXPECT_EQ(XuYuanSelectRolePage::stateText(row, c.inSubTeam), c.state);
    }
}

TEST_F(ChanceTrainingDataTest, AFishingStateLeadsToItsPage) {
    using client::ui::displays::qiyu::kaorou::KaoRouCell;
    using Type = KaoRouCell::Type;
    struct Case {
        int trips;
        bool chosen;
        Type type;
    };
    // The trip count is looked at first: at zero or below, the exchange page opens whether or not
    // a bait was chosen. With trips left, the chosen flag decides between the first page and the
    // bait page.
    for (const Case c : {Case{0, false, Type::DUI_HUAN}, Case{0, true, Type::DUI_HUAN}, Case{-1, true, Type::DUI_HUAN},
                         Case{3, false, Type::FIRST}, Case{1, true, Type::DIAN_CAN_RES}})
        EXPECT_EQ(KaoRouCell::stateType(c.trips, c.chosen), c.type) << c.trips << " trips, chosen " << c.chosen;
}

TEST_F(ChanceTrainingDataTest, AMemberFishesOnlyBelowHisCapWithABaitHeCanTake) {
    using client::ui::displays::qiyu::kaorou::KaoRouDianCanPage;
    struct Case {
        int potential;
        int cap;
        int gain;
        bool fishes;
    };
    // Two rules must both hold: the potential is below the cap, and potential plus gain does not
    // pass it. 10+8 fits under 20 and 0+6 may reach 6 exactly, while 0+8 overshoots 6. With 0/0
    // and no gain the sum fits, but the member is already at his cap.
    for (const Case c : {Case{10, 20, 8, true}, Case{20, 20, 1, false}, Case{0, 6, 8, false}, Case{0, 6, 6, true},
                         Case{0, 0, 0, false}})
        EXPECT_EQ(KaoRouDianCanPage::canFish(c.potential, c.cap, c.gain), c.fishes)
            << c.potential << "/" << c.cap << " +" << c.gain;
}

TEST_F(ChanceTrainingDataTest, TheBaitPageShowsFreeOrPaidChoicesAndTheTripsGainOfTheBaitOnTheHook) {
    using client::ui::displays::qiyu::kaorou::KaoRouDianCanPage;
    using client::ui::displays::qiyu::kaorou::KaoRouKaiChiResultPopWindow;
    // The collector must exist before the page, because the page sends its state request while it
    // is being constructed.
    testsupport::UnsentRequests sent;
    // The member is given as id, potential and cap: 33 of 132 leaves ample room, so the cap does
    // not interfere with the bait checks.
    KaoRouDianCanPage page(nullptr, {0, 0, 640, 700}, {10000005, 33, 132});
    EXPECT_EQ(sent.count("fishing state"), 1) << "a new bait page asks for the state";
    // Until a state arrives the page shows defaults: four free choices, a gain of 2 and no
    // coupons.
    EXPECT_EQ(page.freeField()->text(), KaoRouDianCanPage::freeText(4));
    EXPECT_EQ(page.gainField()->text(), "潜力+2");
    EXPECT_EQ(page.couponField()->text(), "今日获得优惠券：0");
    EXPECT_EQ(page.tipField()->text(), KaoRouDianCanPage::tipText(0));

    // Builds a state reply with the price and today's coupons fixed. It returns a copy, so the
    // record outlives the temporary pointer that made it.
    const auto tea = [](int chosen, int trips, int pos) {
        return *record<huodong::TeaQueryResult>({{"chooseCount", chosen},
                                                 {"drinkCount", trips},
                                                 {"pos", pos},
                                                 {"yuanbaoCost", 30},
                                                 {"teaBagCountToday", 3}});
    };
    // Three of the four free choices are used, so one is left and the price stays hidden.
    page.onState(tea(3, 2, 1));
    EXPECT_TRUE(page.freeField()->visible());
    EXPECT_EQ(page.freeField()->text(), KaoRouDianCanPage::freeText(1));
    EXPECT_FALSE(page.priceLabel()->visible());
    EXPECT_EQ(page.gainField()->text(), "潜力+2");
    EXPECT_EQ(page.tipField()->text(), KaoRouDianCanPage::tipText(2));
    EXPECT_EQ(page.currentBait(), 1);
    EXPECT_EQ(page.shownName(), "xiangchang_txt");

    // The fourth choice uses up the free ones, and the price label takes the place of the free
    // text. Bait 4 is the top one, so neither choosing button has anything better to offer;
    // fishing stays possible, with a gain of 8.
    page.onState(tea(4, 2, 4));
    EXPECT_FALSE(page.freeField()->visible());
    EXPECT_TRUE(page.priceLabel()->visible());
    EXPECT_FALSE(page.topButton()->isEnabled()) << "the top bait is on the hook";
    EXPECT_FALSE(page.chooseButton()->isEnabled());
    EXPECT_TRUE(page.fishButton()->isEnabled());
    EXPECT_EQ(page.preAddQianli(), 8);

    // The reply to a trip already describes the state after it, with the hook at 0. The gain for
    // the result window therefore has to be taken before the reply is applied: the window shows 8
    // while the page drops to 1.
    page.onTrip(tea(4, 1, 0));
    EXPECT_TRUE(page.topButton()->isEnabled());
    // The pop-up manager holds plain display objects, so the window is recognised by its dynamic
    // type.
    const auto isCatch = [](const engine::display::DisplayObject& shown) {
        return dynamic_cast<const KaoRouKaiChiResultPopWindow*>(&shown) != nullptr;
    };
    const auto* shown =
        dynamic_cast<const KaoRouKaiChiResultPopWindow*>(client::ui::components::KLPopUpManager::findPopUp(isCatch));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->addQianli(), 8) << "the gain of the bait that was on the hook";
    EXPECT_EQ(page.preAddQianli(), 1);
    // The manager is shared and static, so the window is removed here instead of being left for
    // later lookups.
    client::ui::components::KLPopUpManager::removePopUps(isCatch);

    // The new member stands at 60 of 60, which is at his cap. Changing the member replaces id,
    // potential and cap but leaves the bait untouched.
    page.updateRoleCell({10000004, 60, 60});
    EXPECT_EQ(page.roleId(), 10000004);
    EXPECT_EQ(page.currentBait(), 0) << "the bait stays the player's";
    notices.clear();
    // The cap is checked before sending: the tired notice appears and no trip request goes out,
    // although a trip was left.
    page.onFish();
    EXPECT_EQ(notices, std::vector<std::string>{KaoRouDianCanPage::TIRED});
    EXPECT_EQ(sent.count("fishing trip"), 0);
    page.dispose();
}

TEST_F(ChanceTrainingDataTest, AnExchangeIsSentOnlyWhenTheCouponsReachItsOffer) {
    using client::ui::displays::qiyu::kaorou::KaoRouDuiHuanPage;
    using client::ui::displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow;
    struct Case {
        int owned;
        int offer;
        const char* notice;  // null: sent
    };
    // Offer 0 costs 5 coupons and offer 1 costs 50, and having exactly the price is enough. The 49
    // coupons show that the price depends on the offer: too few for offer 1, plenty for offer 0.
    for (const Case c : {Case{5, 0, nullptr}, Case{4, 0, "优惠券不足5个！"}, Case{49, 1, "优惠券不足50个！"},
                         Case{49, 0, nullptr}, Case{50, 1, nullptr}}) {
        notices.clear();
        testsupport::UnsentRequests sent;
        KaoRouDuiHuanPage page(nullptr, {0, 0, 640, 700}, 0, c.owned);
        page.exchange(c.offer);
        if (c.notice) {
            EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.owned << " for offer " << c.offer;
            EXPECT_EQ(sent.count("coupon exchange"), 0);
        } else {
            EXPECT_TRUE(notices.empty()) << c.owned << " for offer " << c.offer;
            EXPECT_EQ(sent.count("coupon exchange"), 1);
            // The page remembers which offer was sent.
            EXPECT_EQ(page.prizeId(), c.offer);
        }
        page.dispose();
    }
    // The result window's way on checks the coupons left after the exchange.
    notices.clear();
    testsupport::UnsentRequests sent;
    // The window is given offer 0, the item gained, its count of 10 and the 3 coupons left.
    // Continuing would repeat offer 0, and 3 is below its price of 5, so it ends in a notice and
    // not in a request.
    KaoRouDuiHuanResultPopWindow after({0, 25070001, 10, 3});
    after.onContinue();
    EXPECT_EQ(notices, std::vector<std::string>{"优惠券不足5个！"});
    EXPECT_EQ(sent.count("coupon exchange"), 0);
    after.dispose();
    EXPECT_EQ(KaoRouDuiHuanResultPopWindow::gainLine(100, "修炼卷轴"), "恭喜船长！此次兑换获得100个修炼卷轴！");
}

TEST_F(ChanceTrainingDataTest, TheCouponOffersCostFiveAndFifty) {
    // Both offers give two items per coupon, 10 for 5 and 100 for 50. The shortage notice has to
    // name the same price as couponsOf.
    EXPECT_EQ(KaoRouDataManager::couponsOf(0), 5);
    EXPECT_EQ(KaoRouDataManager::itemsOf(0), 10);
    EXPECT_EQ(KaoRouDataManager::couponsOf(1), 50);
    EXPECT_EQ(KaoRouDataManager::itemsOf(1), 100);
    EXPECT_STREQ(KaoRouDataManager::shortageNotice(1), "优惠券不足50个！");
}

TEST_F(ChanceTrainingDataTest, TheStakesCountdownWritesHoursInFullAndStopsAtZero) {
    using client::ui::displays::qiyu::caiquan::CaiQuanCell;
    struct Case {
        double seconds;
        const char* shown;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Fractions are cut off, not rounded, so
    // 59.9 shows 59. Hours may grow to three digits instead of wrapping into days, and a time
    // already past is held at zero.
    for (const Case c : {Case{3725, "01:02:05"}, Case{59.9, "00:00:59"}, Case{360000, "100:00:00"}, Case{0, "00:00:00"},
                         Case{-4, "00:00:00"}})
        EXPECT_EQ(CaiQuanCell::countdownText(c.seconds),
                  std::string("刷新<font color='#FF0000'>") + c.shown + "</font>");
    // The outcome picks the effect's key: 21 for a win, 22 for a draw, 23 for a loss.
    EXPECT_EQ(CaiQuanCell::effectKey(CaiQuanDataManager::LOST), 23);
    EXPECT_EQ(CaiQuanCell::effectKey(CaiQuanDataManager::EVEN), 22);
    EXPECT_EQ(CaiQuanCell::effectKey(CaiQuanDataManager::WON), 21);
}

TEST_F(ChanceTrainingDataTest, ThrowsWithinThreeSecondsOfTheLastCountedOneCountNothing) {
    player(5000, 0);
    bags();
    model().onUpdateQueryResult(offer(0));
    model().caiQuanItemIndex = 0;
    client::ui::displays::qiyu::caiquan::CaiQuanPopWindow window;
    testsupport::UnsentRequests sent;
    window.press(CaiQuanDataManager::SCISSORS);
    // A press at 2999 ms is dropped whole: no request, and lastCaiQuan still holds the scissors,
    // so the hand shown with the result stays the one sent.
    nowMs += 2999;
    window.press(CaiQuanDataManager::PAPER);
    EXPECT_EQ(sent.count("stakes throw"), 1);
    EXPECT_EQ(model().lastCaiQuan, CaiQuanDataManager::SCISSORS);
    // This is 3000 ms after the scissors but just 1 ms after the ignored press. It counts, which
    // shows that an ignored press does not start the three seconds again.
    nowMs += 1;
    window.press(CaiQuanDataManager::PAPER);
    EXPECT_EQ(sent.count("stakes throw"), 2);
}

TEST_F(ChanceTrainingDataTest, AStakeNotHeldOpensTheTipOfItsKind) {
    using client::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow;
    using client::ui::displays::qiyu::caiquan::CaiQuanItem;
    player(500, 0);
    bags();
    struct Case {
        int fromId;
        int count;
        const char* tip;  // none: the throw window
        const char* page;
    };
    // The tip depends on the kind of stake that is missing. Both kinds of money lead to one tip
    // and page, equipment and items to the other. The last two cases hold exactly the stake, 500
    // silver and 3 dinners, so no tip may open.
    const Case cases[] = {
        {1, 1000, CaiQuanFailedTipWindow::YUANBAO, "06"},  // silver short: the gold tip, for silver as for gold
        {5, 1, CaiQuanFailedTipWindow::YUANBAO, "06"},
        {22010002, 1, CaiQuanFailedTipWindow::ITEM, "03"},  // held only strengthened
        {24000001, 4, CaiQuanFailedTipWindow::ITEM, "03"},
        {1, 500, nullptr, nullptr},
        {24000001, 3, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromId);
        // Pop-ups are kept in a shared manager, so those of the previous case are cleared first;
        // otherwise its tip would be found again here.
        client::ui::components::KLPopUpManager::removePopUps(
            [](const engine::display::DisplayObject&) { return true; });
        CaiQuanItem row(nullptr, 0);
        row.setData1(*record<huodong::CaiQuanPairData>({{"fromId", c.fromId}, {"fromCount", c.count}, {"toId", 5}}), 0);
        row.onAction();
        auto* tip = client::ui::components::KLPopUpManager::getPopUpByClassName<CaiQuanFailedTipWindow>();
        if (!c.tip) {
            EXPECT_EQ(tip, nullptr);
            continue;
        }
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->kind(), c.tip);
        EXPECT_EQ(tip->targetPage(), c.page);
    }
    // A row built as empty gets no pair. Its action must return before it looks at a stake, so
    // neither the throw window nor a tip opens.
    CaiQuanItem empty(nullptr, 0, true);
    client::ui::components::KLPopUpManager::removePopUps([](const engine::display::DisplayObject&) { return true; });
    empty.onAction();
    EXPECT_EQ(
        client::ui::components::KLPopUpManager::findPopUp([](const engine::display::DisplayObject&) { return true; }),
        nullptr)
        << "a row without a pair does nothing";
}

TEST_F(ChanceTrainingDataTest, CaptionsWriteMoneyBareAndItemsWithTheirCount) {
    using client::ui::displays::qiyu::caiquan::CaiQuanItem;
    EXPECT_EQ(CaiQuanItem::caption(1, 1000), "银币1000");
    EXPECT_EQ(CaiQuanItem::caption(5, 20), "元宝20");
    // An item keeps its count even when there is just one of it; money has the amount directly
    // after its name.
    EXPECT_EQ(CaiQuanItem::caption(24000003, 1), "修炼丹x1");
    EXPECT_EQ(CaiQuanItem::caption(22010001, 2), "短刀x2");
}

TEST_F(ChanceTrainingDataTest, TheDigsTierViewCountsDaysDigsAndPrices) {
    using client::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;
    // A day that has begun counts as a whole one: 1 second and 86400 seconds are both 1 day, 86401
    // is 2. Nothing left is 0.
    for (const auto& [seconds, days] : std::vector<std::pair<double, int>>{{1, 1}, {86400, 1}, {86401, 2}, {0, 0}})
        EXPECT_EQ(LangHunFuDiCell::leftDays(seconds), days) << seconds;
    struct Amount {
        int tier;
        int amount;
        const char* shown;
    };
    // The short form belongs to tier 1 and starts above 10000, not at it. It rounds down to whole
    // units of ten thousand, so 259999 reads 25万. Tiers 2 and 3 write 150000 and 1200 out in full.
    for (const Amount a : {Amount{1, 10000, "10000"}, Amount{1, 10001, "1万"}, Amount{1, 259999, "25万"},
                           Amount{1, 150000, "15万"}, Amount{2, 150000, "150000"}, Amount{3, 1200, "1200"}})
        EXPECT_EQ(LangHunFuDiCell::amountText(a.tier, a.amount), a.shown) << a.tier << " " << a.amount;
    EXPECT_EQ(LangHunFuDiCell::infoLine(3, 2), "今日剩：3次 活动结束时间：2天");

    // One dig of tier 2 is already used, and tier 1 has no entry. The 86401 seconds left should
    // read as 2 days.
    const auto query =
        record<huodong::FudiQueryResult>({{"left", 86401}, {"gains", Json::array({{{"fudiId", 2}, {"gained", 1}}})}});
    // Tiers are numbered from 1 but stored from index 0, so tier 1 is tiers[0], priced in silver,
    // and tier 2 is tiers[1], priced in gold.
    std::vector<huodong::FudisInfo> tiers(3);
    tiers[0].fromObject(
        {{"limit", 5}, {"reqYinbi", 10000}, {"items", Json::array({{{"itemid", 1}}, {{"itemid", 2}}})}});
    tiers[1].fromObject({{"limit", 3}, {"reqYuanbao", 20}});
    // The last two arguments are the player's silver and gold. The view picks the one the tier is
    // paid in: 777 for tier 1 and, further down, 99 for tier 2.
    const auto first = LangHunFuDiCell::makeView(query.get(), &tiers, 1, 777, 99);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cishu, 5) << "a tier without a gain entry has its whole limit";
    EXPECT_EQ(first->leftTime, 2);
    EXPECT_EQ(first->huaFei, 10000);
    EXPECT_EQ(first->curRiches, 777);
    EXPECT_EQ(first->items.size(), 2U);
    const auto second = LangHunFuDiCell::makeView(query.get(), &tiers, 2, 777, 99);
    ASSERT_TRUE(second);
    // A limit of 3 less the one dig already gained leaves 2.
    EXPECT_EQ(second->cishu, 2);
    EXPECT_EQ(second->huaFei, 20);
    EXPECT_EQ(second->curRiches, 99);
    // The view needs both the query and the tiers, so either one missing gives an empty result
    // rather than a half-filled view.
    EXPECT_FALSE(LangHunFuDiCell::makeView(query.get(), nullptr, 1, 0, 0)) << "no tiers cached";
    EXPECT_FALSE(LangHunFuDiCell::makeView(nullptr, &tiers, 1, 0, 0));
}

TEST_F(ChanceTrainingDataTest, ThePickFlashesEveryTickThenEverySecondAndThird) {
    using client::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;
    std::vector<int> ms;
    // Draws are numbered from 1, and a tick is taken as 100 ms, so the list reads as the times at
    // which the highlight moves.
    for (int draw = 1; draw <= LangHunFuDiCell::LAST_DRAW; ++draw) ms.push_back(LangHunFuDiCell::drawTick(draw) * 100);
    // The pick slows down in three stages: ten draws one tick apart up to 900 ms, five draws two
    // ticks apart up to 1900, then six draws three ticks apart up to 3700.
    EXPECT_EQ(ms, (std::vector<int>{0,    100,  200,  300,  400,  500,  600,  700,  800,  900, 1100,
                                    1300, 1500, 1700, 1900, 2200, 2500, 2800, 3100, 3400, 3700}));
}

TEST_F(ChanceTrainingDataTest, APrizeIsNamedByItsKindAndPicturedByItsAmount) {
    using client::ui::displays::qiyu::langhuanfudi::FudiPrize;
    using client::ui::displays::qiyu::langhuanfudi::PrizePopWindow;
    struct Money {
        int type;
        int count;
        const char* cell;
    };
    // Type 2 is gold and type 3 silver, each with its own limits. A limit belongs to the smaller
    // picture: 100 gold is still yuanbao_l and 101 is yuanbao, just as 300000 silver is yinbi_s
    // and 300001 is yinbi.
    for (const Money m : {Money{2, 100, "yuanbao_l"}, Money{2, 101, "yuanbao"}, Money{2, 1000, "yuanbao_b"},
                          Money{2, 1001, "yuanbao_la"}, Money{3, 300000, "yinbi_s"}, Money{3, 300001, "yinbi"},
                          Money{3, 1000001, "yinbi_b"}})
        EXPECT_EQ(PrizePopWindow::moneyCell(m.type, m.count), m.cell) << m.type << " " << m.count;
    // A prize is written as item id, count, type and level. Money has no item id, so its name
    // comes from the type.
    EXPECT_EQ(PrizePopWindow::prizeLine({0, 50, 2, 0}), "获得：元宝×50");
    EXPECT_EQ(PrizePopWindow::prizeLine({0, 20000, 3, 0}), "获得：银币×20000");
    EXPECT_EQ(PrizePopWindow::prizeLine({24000003, 2, 1, 0}), "获得：修炼丹×2");
    // Type 4 is a skill and adds a second line with its level. The space before the line break is
    // part of the expected text.
    EXPECT_EQ(PrizePopWindow::prizeLine({21040001, 1, 4, 3}), "获得：轻拳×1 \n等级：3");
    // Souls and fragments are named after what they belong to, the member or the piece of
    // equipment, with a suffix added. The other ids take the name of their own row.
    EXPECT_EQ(PrizePopWindow::prizeLine({11000002, 5, 1, 0}), "获得：老杰克的魂魄×5");
    EXPECT_EQ(PrizePopWindow::prizeLine({13010001, 1, 1, 0}), "获得：短刀的碎片×1");
    EXPECT_EQ(PrizePopWindow::prizeLine({22010001, 1, 1, 0}), "获得：短刀×1");
    EXPECT_EQ(PrizePopWindow::prizeLine({26000001, 1, 1, 0}), "获得：红珊瑚贝×1");
    EXPECT_EQ(PrizePopWindow::prizeLine({24999999, 1, 1, 0}), "获得：×1") << "no row: an empty name";
}

TEST_F(ChanceTrainingDataTest, ARetreatRecordLeadsToItsCellState) {
    using client::ui::displays::qiyu::xiulian::XiuLianCell;
    struct Case {
        bool result;
        int roleId;
        int delay;
        int previous;
        int state;
    };
    // A result decides first, whatever the other values are. Otherwise a member with time left is
    // in progress, a member without time is complete, and neither means the start. Time left
    // without a member fits none of these, so the previous state is kept, shown once from each of
    // two states.
    const Case cases[] = {
        {false, 0, 0, XiuLianCell::XIULIAN_ZHONG, XiuLianCell::XIULIAN_START},
        {false, 7, 600, XiuLianCell::XIULIAN_START, XiuLianCell::XIULIAN_ZHONG},
        {false, 7, 0, XiuLianCell::XIULIAN_ZHONG, XiuLianCell::XIULIAN_COMPLETE},
        {false, 0, 5, XiuLianCell::XIULIAN_ZHONG, XiuLianCell::XIULIAN_ZHONG},
        {false, 0, 5, XiuLianCell::XIULIAN_START, XiuLianCell::XIULIAN_START},
        {true, 7, 0, XiuLianCell::XIULIAN_COMPLETE, XiuLianCell::XIULIAN_RESULT},
        {true, 0, 0, XiuLianCell::XIULIAN_START, XiuLianCell::XIULIAN_RESULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.roleId) + "/" + std::to_string(c.delay) + (c.result ? " result" : ""));
        EXPECT_EQ(XiuLianCell::stateOf(c.result, c.roleId, c.delay, c.previous), c.state);
    }
}

TEST_F(ChanceTrainingDataTest, ARetreatCountsWholeSecondsDownToItsCompleteView) {
    using client::ui::displays::qiyu::xiulian::XiuLianPane;
    // The bar's expected values below are shares of this total, so a different length in the
    // tables stops the test here.
    ASSERT_EQ(XiuLianPane::retreatSeconds(), 7200);
    const auto retreat = [](int delay) {
        return record<client::net::data::player::RoleBiguanRes>({{"roleId", 10000005}, {"delay", delay}});
    };
    // The stage owns the pane, and the reference stays usable until the pane is removed further
    // down.
    auto& pane =
        stage->addChild(std::make_unique<XiuLianPane>(nullptr, 600, 680, XiuLianPane::XIULIAN_ZHONG, retreat(3725)));
    ASSERT_NE(pane.bar(), nullptr);
    ASSERT_NE(pane.countdownText(), nullptr);
    EXPECT_EQ(pane.countdownText()->text(), "01:02:05");
    // The bar shows the time already spent, not the time left: (7200 - 3725) / 7200 is about 0.48.
    EXPECT_DOUBLE_EQ(pane.bar()->value(), (7200.0 - 3725) / 7200);
    nowMs += 1999;
    pane.tick();
    EXPECT_EQ(pane.remaining(), 3724) << "1999 ms count one second";
    // Altogether 3000 ms have passed, yet two seconds are counted, because each tick takes whole
    // seconds and drops the rest. Carrying the 999 ms over would have given 3722.
    nowMs += 1001;
    pane.tick();
    EXPECT_EQ(pane.remaining(), 3723) << "the 999 ms left over were not carried";
    EXPECT_EQ(pane.countdownText()->text(), "01:02:03");

    // A new record sets the bar at once, while the text is written by tick alone. That is why the
    // old time still stands beside an empty bar.
    pane.updateView(XiuLianPane::XIULIAN_ZHONG, retreat(7200));
    EXPECT_DOUBLE_EQ(pane.bar()->value(), 0) << "a whole retreat left is an empty bar";
    EXPECT_EQ(pane.countdownText()->text(), "01:02:03") << "the text keeps its value until the next tick";
    // With one second left the pane is still in progress, so the finish button must not exist yet.
    pane.updateView(XiuLianPane::XIULIAN_ZHONG, retreat(1));
    EXPECT_EQ(pane.finishButton(), nullptr) << "a retreat is not ended early";
    nowMs += 1000;
    // Reaching zero makes the pane switch by itself, without a new record: the bar, the countdown
    // and the effects go, and the finish button comes.
    pane.tick();
    EXPECT_EQ(pane.bar(), nullptr);
    EXPECT_EQ(pane.countdownText(), nullptr);
    EXPECT_EQ(pane.effectCount(), 0U);
    ASSERT_NE(pane.finishButton(), nullptr) << "the count's end shows the complete view";

    pane.updateView(XiuLianPane::XIULIAN_ZHONG, retreat(600));
    EXPECT_EQ(pane.finishButton(), nullptr);
    EXPECT_NE(pane.bar(), nullptr) << "a later record in progress brings the bar back";
    // The reference to the pane is not used after this.
    pane.removeFromParent(true);

    // A pane that opens in the complete state must look the same as one that counted down to it.
    // This one is not on the stage, so the test disposes of it itself.
    XiuLianPane done(nullptr, 600, 680, XiuLianPane::XIULIAN_COMPLETE, retreat(0));
    EXPECT_EQ(done.bar(), nullptr);
    EXPECT_EQ(done.countdownText(), nullptr);
    EXPECT_EQ(done.effectCount(), 0U);
    EXPECT_NE(done.finishButton(), nullptr);
    done.dispose();
}

TEST_F(ChanceTrainingDataTest, TheRetreatsResultWritesTheAttributeAndTheSkillBeforeAndAfter) {
    using client::common::dat::ItemRow;
    using client::ui::displays::qiyu::xiulian::XiuLianResultPopWindow;
    using Line = XiuLianResultPopWindow::Line;
    const Json defence{{"attrType", "DEF"}, {"base", 20}, {"inc", 10}};
    EXPECT_EQ(XiuLianResultPopWindow::attributeLine(defence, 0), std::nullopt) << "level 0 has no attribute line";
    // Level 1 is the base itself, and each further level adds inc: 20 + 2 * 10 = 40 at level 3.
    EXPECT_EQ(XiuLianResultPopWindow::attributeLine(defence, 3), (Line{"define", "40"}));
    // 1.5 + 1 is 2.5, and the fraction is cut off.
    EXPECT_EQ(XiuLianResultPopWindow::attributeLine(Json{{"attrType", "BSK"}, {"base", 1.5}, {"inc", 1}}, 2),
              (Line{"baoji", "2"}))
        << "a whole number";
    // Types with a picture of their own get it; LUCK has none and falls back to the hp icon.
    for (const auto& [type, icon] : {std::pair{"REDUCE", "gedang"}, std::pair{"ANTI_BSK", "fangbao"},
                                     std::pair{"MP", "mp"}, std::pair{"LUCK", "hp"}})
        EXPECT_EQ(XiuLianResultPopWindow::attributeIcon(type), icon) << type;

    struct Case {
        const char* skillType;
        const char* type;
        double base;
        double add;
        int level;
        Line line;
    };
    // The value grows as for attributes, base plus add for each level above the first: 10 + 2 * 2
    // = 14 and 30 + 5 = 35. Here fractions are kept, so 8 + 1.5 reads 9.5. Bonus skills are
    // written as percentages and attacks as plain numbers, with the text telling one target from
    // all.
    const Case cases[] = {
        {"ADD_ALL", "ATK", 10, 2, 3, {"attack+", "(全体)14 %"}},
        {"ADD_ATTR", "HP", 8, 1.5, 2, {"hp+", "9.5 %"}},
        {"ADD_ATTR", "LUCK", 8, 1, 1, {"", "8 %"}},
        {"ATTACK_ALL", "ATK", 30, 5, 2, {"qiang", "35 群体攻击"}},
        {"ATTACK_ONE", "ATK", 10, 2, 1, {"qiang", "10 单体攻击"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillType);
        ItemRow row;
        // The row is filled from JSON and not looked up in the tables, so the sums do not depend
        // on the game's data.
        row.fromObject(Json{{"skillType", c.skillType}, {"type", c.type}, {"base", c.base}, {"add", c.add}});
        EXPECT_EQ(XiuLianResultPopWindow::skillLine(row, c.level), c.line);
    }
    EXPECT_EQ(XiuLianResultPopWindow::badgeLevel(0), 0);
    EXPECT_EQ(XiuLianResultPopWindow::badgeLevel(4), 4);
    // The badge stops at 9, so level 12 shows 9.
    EXPECT_EQ(XiuLianResultPopWindow::badgeLevel(12), 9);
}

TEST_F(ChanceTrainingDataTest, APickedMemberStartsOneRetreatAndAnEndOpensTheResultOnce) {
    using client::ui::displays::qiyu::xiulian::XiuLianCell;
    using client::ui::displays::qiyu::xiulian::XiuLianResultPopWindow;
    // The cell takes its data wrapped in UiData under the name of a data type, and that name
    // decides what the same record means to it.
    const auto retreat = [](int roleId, int delay) {
        return client::croe::UiData(
            record<client::net::data::player::RoleBiguanRes>({{"roleId", roleId}, {"delay", delay}}));
    };
    XiuLianCell cell;
    testsupport::UnsentRequests sent;
    // A record arriving under the picked-member name is the player's choice: the cell goes into
    // progress and sends the start request.
    cell.setData(ClientDataType::XIULIAN_SELECT_ROLE.name(), retreat(10000005, 1));
    EXPECT_EQ(cell.state(), XiuLianCell::XIULIAN_ZHONG);
    EXPECT_EQ(sent.count("cultivation start"), 1);
    // The same kind of record under the open name is the server's account of a retreat already
    // running. Sending a start for it would ask for a second one.
    cell.setData(ClientDataType::XIULIAN_OPEN.name(), retreat(10000005, 7200));
    EXPECT_EQ(cell.state(), XiuLianCell::XIULIAN_ZHONG);
    EXPECT_EQ(sent.count("cultivation start"), 1) << "the server's state starts nothing";

    // The result goes into its own window, and the cell returns to its start state so that another
    // retreat can be chosen.
    cell.setData(ClientDataType::XIULIAN_RESULT.name(), retreat(10000005, 0));
    EXPECT_EQ(cell.state(), XiuLianCell::XIULIAN_START) << "after the result the start pane";
    const auto isResult = [](const engine::display::DisplayObject& shown) {
        return dynamic_cast<const XiuLianResultPopWindow*>(&shown) != nullptr;
    };
    ASSERT_NE(client::ui::components::KLPopUpManager::findPopUp(isResult), nullptr);
    // The window is taken away first, so finding one after the next record could only mean that it
    // was opened again.
    client::ui::components::KLPopUpManager::removePopUps(isResult);
    // No member and no time left is the idle record, which keeps the cell at the start without
    // bringing the old result back.
    cell.setData(ClientDataType::XIULIAN_OPEN.name(), retreat(0, 0));
    EXPECT_EQ(client::ui::components::KLPopUpManager::findPopUp(isResult), nullptr) << "the result opens once";
    cell.dispose();
}

}  // namespace
