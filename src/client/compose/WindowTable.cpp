// The window table: the window of every open key a data manager (or a screen) raises. A row is
// `row<KEY, Window>("Window")` (made from the key's record), `row<KEY, &make>("Window")` (made by
// a function of the record) or `awaited<KEY>("feature")`; a feature's own rows come from its
// registration function (Features.cpp) after these.
#include "client/game/dataCenter/WindowTable.h"

#include <array>
#include <string>
#include <vector>

#include "client/game/Feature.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/LibaoData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/FightDataManager.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/data/VipDataManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/common/enum/ItemType.h"
#include "client/ui/displays/bag/BaoXiangInfoWindow.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/create/TeamCreateWindow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"
#include "client/ui/displays/kuafu/JiLiPopWindow.h"
#include "client/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "client/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "client/ui/displays/pk/PkPrizeGetResultPop.h"
#include "client/ui/components/KLPopUpManager.h"
#include "engine/ui/PopUpManager.h"
#include "client/ui/displays/pop/CDKeyResult.h"
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/pop/DisconnectPop.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "client/ui/displays/pop/LevelUpWindow.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/displays/pop/YuanBaoNoticeWindow.h"
#include "client/ui/displays/qiyu/CanJuanFailPopWindow.h"
#include "client/ui/displays/qiyu/CanJuanSuccessPopWindow.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/store/CashShopBuyResult.h"
#include "client/ui/displays/subTeam/BuyItemPopWindow.h"
#include "client/ui/displays/subTeam/NoticePopWindow2.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/war/JuQingView.h"
#include "client/ui/displays/war/RandomResPopWindow.h"
#include "client/ui/displays/war/SuZhanPopWindow.h"

namespace client::game::dataCenter {

namespace {

using namespace ui::data;
namespace displays = ui::displays;
using displays::equip::EquipInfoPanel;
using displays::skill::SkillInfoPanel;
using net::data::equip::EquipData;
using net::data::skill::SkillData;
using Row = WindowTable::Row;

// What a gift pack or a chest gave: ten chests' or one chest's window, a gift pack's items.
// It answers the item windows that asked for the use, which close.
WindowTable::Window opened(const BagDataManager::Opened& opened) {
    using common::enum_::ItemType;
    using displays::bag::BaoXiangInfoWindow;
    WindowTable::Window window;
    if (opened.tenTimes)
        window = std::make_unique<BaoXiangInfoWindow>(opened.res, true);
    else if (ItemType::getItemTypeByItemid(opened.res->itemid) == ItemType::LiBao())
        window = std::make_unique<displays::bag::LiBaoInfoWindow>(opened.res->items.value());
    else if (ItemType::isItemABaoXiang(opened.res->itemid))
        window = std::make_unique<BaoXiangInfoWindow>(opened.res);
    ui::components::KLPopUpManager::removePopUpByClassName<displays::bag::ItemInfoWindow>();
    return window;
}

// The view-only windows: a crew member with only a close button, a skill with a centred one, a
// piece of equipment with a centred one.
std::unique_ptr<displays::team::RoleInfoPanel> viewRole(const net::data::role::RoleData& role) {
    return std::make_unique<displays::team::RoleInfoPanel>(role, nullptr, 1);
}
std::unique_ptr<SkillInfoPanel> viewSkill(const SkillData& skill) {
    return std::make_unique<SkillInfoPanel>(skill, 101);
}
std::unique_ptr<EquipInfoPanel> viewEquip(const EquipData& piece) { return std::make_unique<EquipInfoPanel>(piece, 3); }

// What a mission found, "意外收获": a skill in the view-only mode 100, a piece in kind 2; an item
// in the item window under the find's own title.
std::unique_ptr<SkillInfoPanel> foundSkill(const SkillData& skill) {
    return std::make_unique<SkillInfoPanel>(skill, 100, WarDataManager::LUCKY_TITLE);
}
std::unique_ptr<EquipInfoPanel> foundEquip(const EquipData& piece) {
    return std::make_unique<EquipInfoPanel>(piece, 2, WarDataManager::LUCKY_TITLE);
}
std::unique_ptr<displays::bag::ItemInfoWindow> foundItem(const WarDataManager::FoundItem& found) {
    return std::make_unique<displays::bag::ItemInfoWindow>(found.itemId, found.title);
}
// A chapter's story talk, when the talk table has it.
std::unique_ptr<displays::war::JuQingView> storyTalk(const int& talkId) {
    auto view = std::make_unique<displays::war::JuQingView>(talkId);
    return view->ready() ? std::move(view) : nullptr;
}

std::unique_ptr<SkillInfoPanel> mergedSkill(const SkillData& skill) {
    return std::make_unique<SkillInfoPanel>(skill, CanJuanDataManager::MERGE_PANEL_INDEX,
                                            CanJuanDataManager::MERGE_TITLE);
}
std::unique_ptr<EquipInfoPanel> mergedEquip(const EquipData& piece) {
    return std::make_unique<EquipInfoPanel>(piece, 2, EquipDataManager::MERGE_TITLE);
}

// A purchase's result: an article or a VIP gift box.
std::unique_ptr<displays::store::CashShopBuyResult> buyResult(const CashShopDataManager::Bought& bought) {
    return std::make_unique<displays::store::CashShopBuyResult>(bought.itemId, bought.level, bought.kind);
}

// The player information window over the recovery times, when they came.
std::unique_ptr<displays::pop::InfoPopWindow> infoWindow(const InfoPopDataManager::Info& info) {
    if (!info.res) return nullptr;
    return std::make_unique<displays::pop::InfoPopWindow>(info.atlas, *info.res);
}

// A payment's alert replaces the one before it.
std::unique_ptr<displays::pop::NoticePopWindow> payAlert(const std::string& text) {
    return displays::pop::NoticePopWindow::replacingAlert(text);
}

// A redeemed gift pack's confirmation: every other open window (the code window among them)
// closes first.
std::unique_ptr<displays::pop::CDKeyResult> giftPack(const ui::kit::NoRecord& /*nothing*/) {
    using ui::components::KLPopUpManager;
    if (engine::ui::PopUpManager* layer = KLPopUpManager::popUpLayer()) {
        const std::vector<engine::display::DisplayObject*> open = layer->popUps();
        for (engine::display::DisplayObject* popUp : open)
            if (!dynamic_cast<displays::pop::CDKeyResult*>(popUp)) KLPopUpManager::removePopUp(*popUp, true);
    }
    return std::make_unique<displays::pop::CDKeyResult>();
}

// The bench: the quick buy of its item, and a slot's activation confirm, whose OK stays open
// after a failed try (the line-up manager reads the count again).
std::unique_ptr<displays::subTeam::BuyItemPopWindow> benchBuy(const TeamDataManager::BenchBuy& buy) {
    return std::make_unique<displays::subTeam::BuyItemPopWindow>(buy.article, buy.needed);
}
std::unique_ptr<displays::subTeam::NoticePopWindow2> benchConfirm(const TeamDataManager::BenchSlot& slot) {
    return std::make_unique<displays::subTeam::NoticePopWindow2>(
        TeamDataManager::CONFIRM_TITLE, TeamDataManager::activationText(slot.pos),
        [slot] {
            if (auto& team = croe::GameHandle::getInstance().data().teamData) team->activate(slot);
        },
        false, TeamDataManager::benchItem(), slot.poolId);
}

constexpr auto ROWS = std::to_array<Row>({
    // The items-received window, "获得物品".
    WindowTable::row<BagDataManager::GAINED_ITEMS_WINDOW, displays::bag::LiBaoInfoWindow>("LiBaoInfoWindow"),
    // A gift pack's or a chest's contents.
    WindowTable::row<BagDataManager::OPENED_WINDOW, &opened>("BaoXiangInfoWindow"),
    // The experience card's result.
    WindowTable::row<BagDataManager::EXP_CARD_RESULT_WINDOW, displays::kuafu::TeamRoleAddExpResultPopWindow>(
        "TeamRoleAddExpResultPopWindow"),
    // The view-only windows of a crew member, a skill and a piece of equipment.
    WindowTable::row<RoleDataManger::VIEW_ROLE_WINDOW, &viewRole>("RoleInfoPanel"),
    WindowTable::row<SkillDataManager::VIEW_SKILL_WINDOW, &viewSkill>("SkillInfoPanel"),
    WindowTable::row<EquipDataManager::VIEW_EQUIP_WINDOW, &viewEquip>("EquipInfoPanel"),
    // The story missions.
    WindowTable::row<WarDataManager::TILI_WINDOW, displays::pop::TiLiAddPopWindow>("TiLiAddPopWindow"),
    WindowTable::row<WarDataManager::STORY_TALK_WINDOW, &storyTalk>("JuQingView"),
    WindowTable::row<WarDataManager::RANDOM_FIND_WINDOW, displays::war::RandomResPopWindow>("RandomResPopWindow"),
    WindowTable::row<WarDataManager::FOUND_SKILL_WINDOW, &foundSkill>("SkillInfoPanel"),
    WindowTable::row<WarDataManager::FOUND_EQUIP_WINDOW, &foundEquip>("EquipInfoPanel"),
    WindowTable::row<WarDataManager::FOUND_ITEM_WINDOW, &foundItem>("ItemInfoWindow"),
    WindowTable::row<WarDataManager::SWEEP_WINDOW, displays::war::SuZhanPopWindow>("SuZhanPopWindow"),
    // The skill fragments.
    WindowTable::row<CanJuanDataManager::FRAGMENT_WON_WINDOW, displays::qiyu::CanJuanSuccessPopWindow>(
        "CanJuanSuccessPopWindow"),
    WindowTable::row<CanJuanDataManager::FRAGMENT_LOST_WINDOW, displays::qiyu::CanJuanFailPopWindow>(
        "CanJuanFailPopWindow"),
    WindowTable::row<CanJuanDataManager::MERGED_SKILL_WINDOW, &mergedSkill>("SkillInfoPanel"),
    // The equipment.
    WindowTable::row<EquipDataManager::MERGED_EQUIP_WINDOW, &mergedEquip>("EquipInfoPanel"),
    WindowTable::row<EquipDataManager::REFINE_RESULT_WINDOW, displays::equip::jinglian::JingLianReslutPopWindow>(
        "JingLianReslutPopWindow"),
    // The arena.
    WindowTable::row<PkDataManager::PRIZE_RESULT_WINDOW, displays::pk::PkPrizeGetResultPop>("PkPrizeGetResultPop"),
    WindowTable::row<PkDataManager::REFILL_WINDOW, displays::pk::HuiFuYiZhiWindow>("HuiFuYiZhiWindow"),
    WindowTable::row<PkDataManager::JILI_WINDOW, displays::kuafu::JiLiPopWindow>("JiLiPopWindow"),
    // The player: the level-up window, the information window of the top bar, the seven-day
    // sign-in, the gold prompts, the recharge window, a payment's alert and a gift pack.
    WindowTable::row<DataCenter::LEVEL_UP_WINDOW, displays::pop::LevelUpWindow>("LevelUpWindow"),
    WindowTable::row<InfoPopDataManager::INFO_WINDOW, &infoWindow>("InfoPopWindow"),
    WindowTable::row<DataCenter::YUANBAO_NOTICE_WINDOW, displays::pop::YuanBaoNoticeWindow>("YuanBaoNoticeWindow"),
    WindowTable::row<DataCenter::CHONGZHI_CONFIRM_WINDOW, displays::pop::ChongZhiConfirmWindow>(
        "ChongZhiConfirmWindow"),
    WindowTable::row<DataCenter::CHONGZHI_WINDOW, displays::pop::ChongZhiPopWindow>("ChongZhiPopWindow"),
    WindowTable::row<VipDataManager::PAY_ALERT_WINDOW, &payAlert>("NoticePopWindow"),
    WindowTable::row<VipDataManager::GIFT_PACK_WINDOW, &giftPack>("CDKeyResult"),
    // The line-up: another player's, the bench's quick buy and activation confirm.
    WindowTable::row<TeamDataManager::OTHER_TEAM_WINDOW, displays::pop::ShowTeamPopWindow>("ShowTeamPopWindow"),
    WindowTable::row<TeamDataManager::BENCH_BUY_WINDOW, &benchBuy>("BuyItemPopWindow"),
    WindowTable::row<TeamDataManager::BENCH_CONFIRM_WINDOW, &benchConfirm>("NoticePopWindow2"),
    // The cash shop.
    WindowTable::row<CashShopDataManager::BUY_RESULT_WINDOW, &buyResult>("CashShopBuyResult"),
    // The new player: the crew-name window.
    WindowTable::row<PlayerCreateManager::NAME_WINDOW, displays::create::TeamCreateWindow>("TeamCreateWindow"),
    // The session: the connection-lost window.
    WindowTable::row<GameClient::DISCONNECT_WINDOW, displays::pop::DisconnectPop>("DisconnectPop"),
});

}  // namespace

std::span<const Row> WindowTable::rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all(ROWS.begin(), ROWS.end());
        for (const Feature& feature : features())
            all.insert(all.end(), feature.windows().begin(), feature.windows().end());
        return all;
    }();
    return rows;
}

}  // namespace client::game::dataCenter
