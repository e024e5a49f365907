// The item bag kept by the bag manager, fed by real command replies through the item module's
// listener, and the equipment, skill and shell listeners' effects.
#include <fstream>

#include "ModsFixture.h"
#include "client/common/ReplyTrace.h"
#include "client/common/dat/DatTool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/EquipSellRes.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/net/data/spirit/SpiritData.h"
#include "client/net/data/spirit/SpiritExchangeRes.h"
#include "client/net/data/spirit/SpiritLearnRes.h"
#include "client/net/data/spirit/SpiritMultiLearnRes.h"
#include "client/net/data/spirit/SpiritPanelData.h"
#include "client/net/data/spirit/SpiritSoulRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/displays/bag/BaoXiangInfoWindow.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "engine/codec/TableFile.h"

namespace {

using namespace sessiontest;
using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;
using client::net::data::item::ItemBagData;
using client::net::data::item::LibaoData;
using client::ui::data::BagDataManager;

constexpr int CHEST = 25010001;
constexpr int KEY = 25000001;
constexpr int GIFT = 23000002;

Json item(int id, int quantity) { return {{"itemid", id}, {"quantity", quantity}}; }

class ItemModsTest : public ModsFixture {
protected:
    void SetUp() override {
        ModsFixture::SetUp();
        // The special items the bag tells apart: a key, a chest and one of the inherit stones.
        writeTable("TeShu", {{std::to_string(KEY), {{"spec", {{"type", "yaoshi"}}}}},
                             {std::to_string(CHEST), {{"spec", {{"type", "baoxiang"}}}}},
                             {"25050002", {{"info", {{"name", "高级传承石"}}}, {"spec", {{"type", "chuancheng"}}}}}});
        DatTool::reset();
        DatTool::setFileResolver([this](const std::string& relative) -> std::optional<std::filesystem::path> {
            return tables.path() / relative;
        });
        // Entering asks for the bag; these tests decide when it arrives.
        cmd().answer(7, 1, Json::array());
        enter();
    }
    void TearDown() override {
        DatTool::reset();
        ModsFixture::TearDown();
    }
    void writeTable(const std::string& name, const Json& members) {
        std::filesystem::create_directories(tables.path() / "dat");
        const auto bytes = engine::codec::encodeTableFile(members);
        std::ofstream(tables.path() / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static BagDataManager& bag() { return *data().bagData; }
    static std::vector<std::pair<int, int>> stored() {
        std::vector<std::pair<int, int>> out;
        if (const auto b = data().get(ClientDataType::BAG_DATA))
            for (const auto& e : b->items) out.emplace_back(e.itemid, e.quantity);
        return out;
    }
    void bagReply(std::initializer_list<Json> items) { push({CmdService::packet(7, 1, {{"items", Json(items)}})}); }
    std::size_t bagRequests() const { return commands(7, 1).size(); }

    TempDir tables;
};

TEST_F(ItemModsTest, PushesPatchTheStoredBagInPlace) {
    bagReply({item(24000001, 2), item(KEY, 1), item(24000001, 7)});
    const auto before = data().get(ClientDataType::BAG_DATA);
    const struct {
        Json push;
        std::vector<std::pair<int, int>> after;
    } cases[] = {
        // A new id joins the end.
        {item(24000002, 5), {{24000001, 2}, {KEY, 1}, {24000001, 7}, {24000002, 5}}},
        // A known id replaces its first entry whole.
        {{{"itemid", 24000001}, {"quantity", 4}, {"uid", "u9"}},
         {{24000001, 4}, {KEY, 1}, {24000001, 7}, {24000002, 5}}},
        // 0 and below remove the first entry; for an absent id they change nothing.
        {item(24000001, 0), {{KEY, 1}, {24000001, 7}, {24000002, 5}}},
        {item(24000001, -1), {{KEY, 1}, {24000002, 5}}},
        {item(24000003, 0), {{KEY, 1}, {24000002, 5}}},
    };
    for (const auto& c : cases) {
        push({CmdService::packet(7, 3, c.push)});
        EXPECT_EQ(stored(), c.after) << c.push.dump();
    }
    EXPECT_EQ(data().get(ClientDataType::BAG_DATA), before);
    EXPECT_EQ(bag().getItemCount(24000002), 5);
    EXPECT_EQ(bag().getItemCount(24000001), 0);
    EXPECT_TRUE(traced("onItemUpdate {\n  "));

    // A skill or equipment push enters the list like any item, matched by item id only.
    bagReply({item(21010001, 1), item(22010001, 1)});
    push({CmdService::packet(7, 3, {{"itemid", 22010001}, {"quantity", 1}, {"uid", "other"}, {"level", 3}}),
          CmdService::packet(7, 3, {{"itemid", 21010001}, {"quantity", 2}})});
    EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{21010001, 2}, {22010001, 1}}));
    EXPECT_EQ(bag().getItemInBag(22010001)->uid, "other");
}

// A reply of thousands of pushes is handled whole, and its trace stops at its budget: every
// push past it is counted in one line instead of traced with its record.
TEST_F(ItemModsTest, AFloodOfPushesIsHandledWholeAndTracedWithinItsBudget) {
    bagReply({});
    constexpr int PUSHES = 3000;
    Json packets = Json::array();
    for (int i = 0; i < PUSHES; ++i) packets.push_back(CmdService::packet(7, 3, item(24000001 + i, 1 + i % 5)));
    traces.clear();
    cmd().answer(2, 3, packets);
    handled([&] { klClient().modAccount().requestRandomName(); }, 2, 3);
    EXPECT_EQ(stored().size(), std::size_t(PUSHES));
    std::size_t pushLines = 0, tracedBytes = 0;
    for (const std::string& line : traces)
        if (line.starts_with("onItemUpdate")) ++pushLines, tracedBytes += line.size();
    EXPECT_GT(pushLines, 10u);
    EXPECT_LT(pushLines, std::size_t(PUSHES) / 4);
    EXPECT_LT(tracedBytes, client::common::ReplyTrace::LINE_BYTES + 1024);
    EXPECT_TRUE(traced("... " + std::to_string(PUSHES - pushLines) + " more callbacks of this reply not traced"));

    // The next reply is traced from the start again.
    traces.clear();
    push({CmdService::packet(7, 3, item(24000001, 9))});
    EXPECT_TRUE(traced("onItemUpdate {\n  "));
    EXPECT_FALSE(traced("not traced"));
}

TEST_F(ItemModsTest, BeforeTheFirstBagReplyCountsAreZeroAndEntryLookupsAskForTheBag) {
    // The bag requests are answered with no bag at all: the world's own bag reply, handled
    // whenever it comes back, would replace the bag this test builds from pushes.
    cmd().answer(7, 1, Json::array());
    const std::size_t asked = bagRequests();
    EXPECT_EQ(bag().getItemCount(KEY), 0);
    EXPECT_EQ(bagRequests(), asked);
    EXPECT_EQ(bag().getItemInBag(KEY), nullptr);
    EXPECT_EQ(bag().getItemInBag(KEY), nullptr);
    ASSERT_TRUE(waitFor([&] { return bagRequests() == asked + 2; }));

    // A push before the bag makes a bag of just that item.
    push({CmdService::packet(7, 3, item(KEY, 3))});
    EXPECT_EQ(bag().getItemCount(KEY), 3);
    EXPECT_EQ(bag().getItemCount(CHEST), 0);
    EXPECT_EQ(bag().getItemInBag(CHEST), nullptr);
    turns(3);
    EXPECT_EQ(bagRequests(), asked + 2);
    // The next bag reply replaces it whole.
    bagReply({item(CHEST, 1)});
    EXPECT_EQ(stored(), (std::vector<std::pair<int, int>>{{CHEST, 1}}));
}

TEST_F(ItemModsTest, TheBagTellsTheOpenWindowsAndTheChatHorn) {
    std::vector<std::string> told;
    bag().hooks.stonePickerSetData = [&](const std::shared_ptr<ItemBagData>& b) {
        told.push_back("picker " + std::to_string(b->items.size()));
    };
    bag().hooks.useItemWindowUpdate = [&](const auto& e) { told.push_back("window " + std::to_string(e.itemid)); };
    bag().hooks.qiYuItemDataChanged = [&] { told.push_back("hub"); };
    auto horn = std::make_shared<client::net::data::message::MessageChatItem>();
    horn->itemid = 24000003;
    horn->quantity = 5;
    client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::CHAT_ITEM, horn);

    bagReply({item(24000003, 5)});
    EXPECT_EQ(told, std::vector<std::string>{"picker 1"});
    told.clear();
    // Removing the horn sets the chat's count to the pushed one, 0 or below included.
    push({CmdService::packet(7, 3, item(24000003, -1))});
    EXPECT_EQ(told, (std::vector<std::string>{"picker 0", "window 24000003", "hub"}));
    EXPECT_EQ(data().get(ClientDataType::CHAT_ITEM)->quantity, -1);

    // The inherit stones: the one with a table row, with its bag entry.
    bagReply({item(25050002, 4)});
    const auto stones = bag().getChuanGongJuans();
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_EQ(stones[0].itemId, 25050002);
    EXPECT_EQ(stones[0].name, "高级传承石") << "the info's name";
    EXPECT_EQ(stones[0].quantity, 4);
    EXPECT_EQ(bag().selectJuanZhou, 25050002);
}

TEST_F(ItemModsTest, ContentRepliesOpenTheWindowOfTheirKindAndCloseTheItemWindows) {
    using client::ui::components::KLPopUpManager;
    using client::ui::displays::bag::BaoXiangInfoWindow;
    using client::ui::displays::bag::ItemInfoWindow;
    using client::ui::displays::bag::LiBaoInfoWindow;
    const auto opened = [] {
        std::vector<std::string> out;
        if (auto* w = KLPopUpManager::getPopUpByClassName<LiBaoInfoWindow>())
            out.push_back("libao " + std::to_string(w->items().size()));
        if (KLPopUpManager::getPopUpByClassName<BaoXiangInfoWindow>()) out.push_back("box");
        if (KLPopUpManager::getPopUpByClassName<ItemInfoWindow>()) out.push_back("info");
        return out;
    };
    const Json gains = Json::array({item(-1, 500), item(24000001, 3)});
    const struct {
        Json packet;
        std::vector<std::string> opened;
    } cases[] = {
        {CmdService::packet(7, 4, {{"itemid", GIFT}, {"items", gains}}), {"libao 2"}},
        {CmdService::packet(7, 4, {{"itemid", CHEST}, {"items", gains}}), {"box"}},
        // A key's contents open nothing but still close the item windows.
        {CmdService::packet(7, 4, {{"itemid", KEY}, {"items", gains}}), {}},
        {CmdService::packet(7, 6, {{"itemid", CHEST}, {"items", Json::array()}}), {"box"}},
    };
    for (const auto& c : cases) {
        // Two item windows may be open at once; a result closes both.
        KLPopUpManager::addPopUp(std::make_unique<ItemInfoWindow>(CHEST));
        KLPopUpManager::addPopUp(std::make_unique<ItemInfoWindow>(GIFT));
        turns(2);
        push({c.packet});
        EXPECT_EQ(opened(), c.opened) << c.packet.dump();
        KLPopUpManager::removePopUps([](const auto&) { return true; });
        turns(2);
    }
    // Without a record nothing opens and the item windows stay.
    KLPopUpManager::addPopUp(std::make_unique<ItemInfoWindow>(CHEST));
    bag().onOpenLibao(nullptr);
    bag().onOpenBoxes(nullptr);
    EXPECT_EQ(opened(), std::vector<std::string>{"info"});
    KLPopUpManager::removePopUps([](const auto&) { return true; });
    // The experience card's result window comes under the busy overlay, which it takes down.
    auto res = std::make_shared<client::net::data::item::ExpCardUseRes>();
    res->expAdd = 120;
    bag().onUseExpCardRes(res);
    EXPECT_NE(KLPopUpManager::getPopUpByClassName<client::ui::displays::kuafu::TeamRoleAddExpResultPopWindow>(),
              nullptr);
    EXPECT_TRUE(Loading::isLoading());
}

// A pushed record's UI key, the manager it reached or the manager it skipped, for every callback.
TEST_F(ItemModsTest, EquipmentSkillAndShellRepliesReachTheirKeysAndManagers) {
    std::vector<std::string> shells;
    data().hooks.onUpdateSpiritInfo = [&](const auto& s) { shells.push_back(std::to_string(s->itemid)); };

    const Json one = {{"itemid", 22010001}, {"quantity", 1}};
    const struct {
        int module, action;
        Json data;
        const char* key;      // the UI key stored, or null
        std::string trace;    // the trace the callback writes, or its name when it writes none
        bool shell = false;   // the shells' manager took it
        bool silent = false;  // the callback writes no trace
    } cases[] = {
        {5, 1, {{"equips", Json::array()}}, ClientDataType::EQUIP_BAG_DATA, "onOpenBag {"},
        {5, 3, one, nullptr, "onUpdateEquipInfo {"},
        {5, 7, Json::object(), ClientDataType::EQUIP_FRAGMENT_BAG_DATA, "onOpenFragmentBag"},
        {5, 8, {{"itemid", 13010001}}, nullptr, "onUpdateFragmentInfo"},
        {5, 11, Json::object(), ClientDataType::BAOSHI_OPEN_RES, "onOpenStoneBag"},
        {5, 12, Json::object(), nullptr, "onMergeStoneRes"},
        {5, 13, one, ClientDataType::BAOSHI_XIANGQIAN_RES, "onInlayStoneRes"},
        {5, 14, one, ClientDataType::BAOSHI_CHAIQU_RES, "onUnlayStoneRes"},
        {5, 15, Json::object(), ClientDataType::EQUIP_FENJIE_RES, "onSmeltEquip"},
        {5, 16, {{"ok", 1}}, ClientDataType::CHONGZHU_PAGE_RES, "onReslutRecart {\"ok\":1}"},
        {6, 1, Json::object(), ClientDataType::SKILL_BAG_DATA, "onOpenBag"},
        {6, 2, {{"itemid", 21010001}}, ClientDataType::SKILL_DATA, "onLevelUp {"},
        {6, 3, Json::object(), ClientDataType::CAN_JUAN_BAG_DATA, "onCanjuanList", false, true},
        {6, 4, Json::object(), ClientDataType::CAN_JUAN_OWNER_LIST, "onCanjuanOwnerList", false, true},
        {6, 10, Json::object(), ClientDataType::CAN_JUAN_OWNER_LIST, "onCanjuanOwnerList", false, true},
        {6, 5, Json::object(), nullptr, "onCanjuanMergeRes", false, true},
        {6, 6, Json::object(), nullptr, "onCanjuanRobberyRes", false, true},
        {6, 7, Json::object(), nullptr, "onCanjuanSingleSkillData", false, true},
        {6, 8, {{"itemid", 21010001}}, nullptr, "onSkillInfo {\n  "},
        {6, 9, Json::object(), ClientDataType::SKILL_THINK_PRO_DATA, "onLevelUpProb"},
        {6, 11, 4, ClientDataType::CAN_JUAN_NUM, "onCanjuanNum", false, true},
        {6, 18, one, nullptr, "onUpdateTuoBen {"},
        {6, 19, one, nullptr, "onUpdateSuiPian {"},
        {32, 1, Json::object(), ClientDataType::OPEN_RENDAO_PAGE, "onOpen"},
        {32, 2, {{"itemid", 26010001}}, ClientDataType::SHENGJI_RENDAO_SUCCESS, "onLevelUp", true},
        {32, 3, Json::object(), ClientDataType::REQUEST_JINGQI_RENDAO_PAGE, "onQuerySoulRes"},
        {32, 4, Json::object(), ClientDataType::DUIHUAN_JINGQI_SUCCESS, "onExchangeSpiritRes"},
        {32, 5, Json::object(), ClientDataType::XIUXI_RENDAO_SUCCESS, "onSpiritLearnRes"},
        {32, 6, {{"itemid", 26010001}}, nullptr, "onUpdateSpiritInfo", true},
        {32, 7, Json::object(), ClientDataType::XIUXI_RENDAO_TEN_SUCCESS, "onSpiritMultiLearnRes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.module) + "/" + std::to_string(c.action));
        shells.clear();
        traces.clear();
        data().clearClintData();
        push({CmdService::packet(c.module, c.action, c.data)});
        EXPECT_TRUE(!c.key || data().getDataByType(c.key).isStored());
        EXPECT_EQ(traced(c.trace), !c.silent) << c.trace;
        EXPECT_EQ(shells, c.shell ? std::vector<std::string>{"26010001"} : std::vector<std::string>{});
        // The equipment manager, the gem rules and the skill and fragment managers are part of
        // the game: they take each callback.
        EXPECT_FALSE((c.module == 5 || c.module == 6) && traced("yet, skipped"));
    }
}

TEST_F(ItemModsTest, AManagerNotYetPartOfTheGameIsSkippedWithATrace) {
    data().hooks.onUpdateSpiritInfo = nullptr;
    push({CmdService::packet(32, 2, nullptr)});
    // The level-up page still gets its key.
    EXPECT_TRUE(data().getDataByType(ClientDataType::SHENGJI_RENDAO_SUCCESS.text).isStored());
    EXPECT_TRUE(traced("onUpdateSpiritInfo: no shell manager yet, skipped"));
}

}  // namespace
